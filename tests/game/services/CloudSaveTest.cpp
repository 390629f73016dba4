#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ShellFixture.h"
#include "game/progress/CloudRecordKeeper.h"
#include "game/progress/MainManager.h"
#include "game/services/CloudSave.h"
#include "game/services/FolderCloudStore.h"
#include "game/services/GPGSManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

using Outcome = CloudSave::Outcome;

UserInfo WithStages(int stages) {
  UserInfo user;
  user.starList = std::vector<int32_t>(static_cast<size_t>(stages), 3);
  return user;
}

class CloudCopy : public ShellTest {
 protected:
  CloudCopy() {
    WriteSettings();
    main = MainManager::Instance();
    store = std::make_shared<FolderCloudStore>(cloud.path());
  }
  void WriteSettings() {
    std::ofstream(DataDirectory::Path() / "settings.json")
        << R"({"profile": {"name": "Ana"}, "cloud": {"folder": ")" << cloud.path().string() << "\"}}";
    Settings::Reopen();
  }
  std::optional<UserInfo> CloudRecord() const {
    std::ifstream in(store->ObjectPath("ana"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return UserInfo::FromJson(text.str());
  }
  void PutInCloud(const std::string& text) {
    store->Write("ana", text, "", [](const CloudResult& r) { ASSERT_EQ(r.status, CloudResult::Status::OK); });
  }
  void SetLocal(const UserInfo& user) {
    main->GetUserInfo() = user;
    ASSERT_TRUE(main->WriteUserInfo(false));
  }
  Outcome Sync() {
    Outcome outcome = Outcome::FAILED;
    std::make_shared<CloudSave>(store, std::make_shared<CloudRecordKeeper>(*main))->Sync("ana", [&](Outcome o) {
      outcome = o;
    });
    return outcome;
  }

  test::TempDir cloud;
  MainManager* main = nullptr;
  std::shared_ptr<FolderCloudStore> store;
};

// Each device is its own data directory and its own engine, so its managers start afresh.
class CloudDevices : public ShellTest {
 protected:
  struct Device {
    test::FreshDataDirectory dir;
    Engine engine;
  };
  void WriteSettings() const {
    std::ofstream(DataDirectory::Path() / "settings.json")
        << R"({"profile": {"name": "Ana"}, "cloud": {"folder": ")" << cloud.path().string() << "\"}}";
    Settings::Reopen();
  }
  test::TempDir cloud;
};

TEST_F(CloudDevices, ASecondDataDirectoryFindsTheProgress) {
  {
    Device first;
    WriteSettings();
    MainManager* main = MainManager::Instance();
    GPGSManager::Instance()->SignIn(0);  // nothing in the cloud yet: counts as read
    EXPECT_TRUE(main->GetFirebaseRead());
    main->GetUserInfo() = WithStages(4);
    ASSERT_TRUE(main->WriteUserInfo(false));
    GPGSManager::Instance()->SignIn(0);  // backs the record up
  }
  Device second;
  WriteSettings();
  MainManager* main = MainManager::Instance();
  main->GetUserInfo() = WithStages(1);  // played a little offline first
  ASSERT_TRUE(main->WriteUserInfo(false));
  GPGSManager::Instance()->SignIn(0);
  EXPECT_EQ(main->GetUserInfo().starList.size(), 4u);
  EXPECT_TRUE(main->GetFirebaseRead());
  const std::filesystem::path aside = second.dir.path() / "Json" / "userInfo.json.before-restore";
  ASSERT_TRUE(std::filesystem::exists(aside));
  std::ifstream in(aside);
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_TRUE(UserInfo::FromJson(text.str()));
  EXPECT_EQ(UserInfo::FromJson(text.str())->starList.size(), 1u);
}

TEST_F(CloudCopy, LessProgressNeverReplacesMore) {
  struct Case {
    const char* name;
    bool cloudRead;
    int localStages;
    int cloudStages;
    Outcome outcome;
    size_t localAfter;
    size_t cloudAfter;
  };
  const Case cases[] = {
      {"first read restores", false, 0, 5, Outcome::RESTORED, 5, 5},
      {"first read keeps a local record that is ahead", false, 6, 2, Outcome::KEPT_LOCAL, 6, 2},
      {"an emptier local record restores instead of uploading", true, 0, 5, Outcome::RESTORED, 5, 5},
      {"a record that is ahead is uploaded", true, 7, 5, Outcome::UPLOADED, 7, 7},
      {"as much progress is uploaded", true, 5, 5, Outcome::UPLOADED, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(cloud.path() / "user");
    main->SetFirebaseRead(c.cloudRead);
    SetLocal(WithStages(c.localStages));
    PutInCloud(WithStages(c.cloudStages).ToJson());
    EXPECT_EQ(Sync(), c.outcome);
    EXPECT_EQ(main->GetUserInfo().starList.size(), c.localAfter);
    ASSERT_TRUE(CloudRecord());
    EXPECT_EQ(CloudRecord()->starList.size(), c.cloudAfter);
    EXPECT_TRUE(main->GetFirebaseRead());
  }
}

TEST_F(CloudCopy, ABrokenCloudCopyIsNeitherRestoredNorCountedAsRead) {
  main->SetFirebaseRead(false);
  SetLocal(WithStages(1));
  PutInCloud("{\"gold\": \"lots\"}");
  EXPECT_EQ(Sync(), Outcome::FAILED);
  EXPECT_EQ(main->GetUserInfo().starList.size(), 1u);
  EXPECT_FALSE(main->GetFirebaseRead());
}

TEST_F(CloudCopy, AWriteRacedByAnotherDeviceIsRefused) {
  PutInCloud(WithStages(1).ToJson());
  std::string seenByA, seenByB;
  store->Read("ana", [&](const CloudResult& r) { seenByA = r.version; });
  store->Read("ana", [&](const CloudResult& r) { seenByB = r.version; });
  CloudResult::Status b = CloudResult::Status::FAILED, a = CloudResult::Status::FAILED;
  store->Write("ana", WithStages(2).ToJson(), seenByB, [&](const CloudResult& r) { b = r.status; });
  store->Write("ana", WithStages(3).ToJson(), seenByA, [&](const CloudResult& r) { a = r.status; });
  EXPECT_EQ(b, CloudResult::Status::OK);
  EXPECT_EQ(a, CloudResult::Status::CONFLICT);
  EXPECT_EQ(CloudRecord()->starList.size(), 2u);
}

}  // namespace
