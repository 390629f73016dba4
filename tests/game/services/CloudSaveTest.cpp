/*
 * Syncs a player's record with a cloud copy and checks which side survives. CloudSave reads the
 * cloud first, compares its progress with the local record, then restores, keeps the local record,
 * or writes back under the version it has read. A store refuses a write whose version is no longer
 * current, so an overtaken device gets a conflict and settles it at its next sign-in. These rules
 * run against a folder store, against an HTTP store, and through GPGSManager with two data
 * directories.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "ShellFixture.h"
#include "game/progress/CloudRecordKeeper.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/CloudSave.h"
#include "game/services/FolderCloudStore.h"
#include "game/services/GPGSManager.h"
#include "game/services/HttpCloudStore.h"
#include "tests/support/VersionedObjectServer.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

using Outcome = CloudSave::Outcome;

// The length of starList is the measure of progress in these tests; the assertions do not look at
// the value 3 in its entries.
UserInfo WithStages(int stages) {
  UserInfo user;
  user.starList = std::vector<int32_t>(static_cast<size_t>(stages), 3);
  return user;
}

class CloudCopy : public ShellTest {
 protected:
  CloudCopy() {
    // Comes first so that the settings already name the cloud folder when the manager is created.
    WriteSettings();
    main = MainManager::Instance();
    store = std::make_shared<FolderCloudStore>(cloud.path());
  }
  void WriteSettings() {
    std::ofstream(DataDirectory::Path() / "settings.json")
        << R"({"profile": {"name": "Ana"}, "cloud": {"folder": ")" << cloud.path().string() << "\"}}";
    Settings::Reopen();
  }
  // Reads the object's file directly, so the check does not depend on the store's own Read. A
  // missing file and an unreadable record both give nullopt.
  std::optional<UserInfo> CloudRecord() const {
    std::ifstream in(store->ObjectPath("ana"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return UserInfo::FromJson(text.str());
  }
  void PutInCloud(const std::string& text) {
    // The empty version stands for an object that does not exist yet, which is why the table test
    // clears the folder before calling this.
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
    // The folder store answers before Sync returns, so outcome is already set here; the HTTP
    // fixture has to poll for it.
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
    // Members are built in this order and destroyed in reverse, so the directory is there before
    // the engine starts and outlives it.
    test::FreshDataDirectory dir;
    Engine engine;
  };
  void WriteSettings() const {
    std::ofstream(DataDirectory::Path() / "settings.json")
        << R"({"profile": {"name": "Ana"}, "cloud": {"folder": ")" << cloud.path().string() << "\"}}";
    Settings::Reopen();
  }
  // Belongs to the test and not to a device, so it carries the record from the first device to the
  // second.
  test::TempDir cloud;
};

// A store whose first read is overtaken: between this device's read and its write, another
// device writes the same object, as two phones signing in at once would.
class OvertakenStore : public ICloudStore {
 public:
  OvertakenStore(std::shared_ptr<ICloudStore> store, std::function<void(const std::string& version)> otherDevice)
      : _store(std::move(store)), _otherDevice(std::move(otherDevice)) {}
  void Read(const std::string& userId, Done done) override {
    _store->Read(userId, [this, done](const CloudResult& result) {
      // The exchange empties the handler before calling it, so only the first read is overtaken.
      // The other device writes before done is called, which leaves the caller holding an outdated
      // version.
      if (_otherDevice) std::exchange(_otherDevice, {})(result.version);
      done(result);
    });
  }
  void Write(const std::string& userId, const std::string& text, const std::string& ifVersion, Done done) override {
    _store->Write(userId, text, ifVersion, std::move(done));
  }

 private:
  std::shared_ptr<ICloudStore> _store;
  std::function<void(const std::string&)> _otherDevice;
};

// The HTTP store against a server that honours If-Match, the way a cloud object store does.
class CloudOverHttp : public ShellTest {
 protected:
  CloudOverHttp() {
    main = MainManager::Instance();
    main->SetFirebaseRead(true);  // this device restored long ago: each sign-in backs it up
  }
  void SetLocal(const UserInfo& user) {
    main->GetUserInfo() = user;
    ASSERT_TRUE(main->WriteUserInfo(false));
  }
  // Polls the client like the main loop until `finished`.
  void RunUntil(const bool& finished) {
    // 2000 rounds of 2 ms allow at least four seconds. The flag is a reference because a callback
    // run by Poll sets it.
    for (int i = 0; i < 2000 && !finished; ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(finished);
  }
  CloudResult Write(const std::string& text, const std::string& ifVersion) {
    CloudResult result;
    bool done = false;
    http->Write("ana", text, ifVersion, [&](const CloudResult& r) {
      result = r;
      done = true;
    });
    RunUntil(done);
    return result;
  }
  Outcome Sync(const std::shared_ptr<ICloudStore>& store) {
    Outcome outcome = Outcome::FAILED;
    bool done = false;
    std::make_shared<CloudSave>(store, std::make_shared<CloudRecordKeeper>(*main))->Sync("ana", [&](Outcome o) {
      outcome = o;
      done = true;
    });
    RunUntil(done);
    return outcome;
  }
  std::optional<size_t> CloudStages() {
    const std::optional<std::string> text = server.Object("/user/ana/userInfo.json");
    if (!text) return std::nullopt;
    const std::optional<UserInfo> user = UserInfo::FromJson(*text);
    return user ? std::optional<size_t>(user->starList.size()) : std::nullopt;
  }

  test::VersionedObjectServer server;
  HttpClient client;
  // The initialiser uses client and server, so both have to be declared above it.
  std::shared_ptr<HttpCloudStore> http = std::make_shared<HttpCloudStore>(client, server.url(""));
  MainManager* main = nullptr;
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
  int redraws = 0;
  AdaptManager::Instance()->AddFollower(RECVTYPE::SAVEDGAME_LOAD, [&](int, const auto&) { ++redraws; });
  GPGSManager::Instance()->SignIn(0);
  // This device had not read the cloud before, and four stages there beat its single one.
  EXPECT_EQ(main->GetUserInfo().starList.size(), 4u);
  EXPECT_EQ(redraws, 1) << "the lobby redraws as after a loaded saved game";
  EXPECT_TRUE(main->GetFirebaseRead());
  // The record that the restore replaced is kept under this name, still with its one stage.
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
  // More stages win. On a first read a local record that is ahead stays, but the cloud copy is
  // left as it was, 6 against 2. Once the cloud has been read, a local record with as many stages
  // or more is uploaded, 5 against 5 or 7 against 5. With 0 against 5 the cloud wins in both
  // states.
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
  // Valid JSON, but gold is text where a number belongs, so it does not parse as a record. The
  // flag stays false, and the next sign-in is still a first read.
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
  // Both hold the same version. B's write goes through and moves the version on, so A's is
  // outdated when it is sent.
  store->Write("ana", WithStages(2).ToJson(), seenByB, [&](const CloudResult& r) { b = r.status; });
  store->Write("ana", WithStages(3).ToJson(), seenByA, [&](const CloudResult& r) { a = r.status; });
  EXPECT_EQ(b, CloudResult::Status::OK);
  EXPECT_EQ(a, CloudResult::Status::CONFLICT);
  EXPECT_EQ(CloudRecord()->starList.size(), 2u);
}

TEST_F(CloudOverHttp, AnUploadOvertakenByAnotherDeviceIsRefusedAndTheNextSignInCatchesUp) {
  ASSERT_TRUE(server.running());
  ASSERT_EQ(Write(WithStages(1).ToJson(), "").status, CloudResult::Status::OK);
  EXPECT_EQ(Write(WithStages(1).ToJson(), "").status, CloudResult::Status::CONFLICT) << "only creates";
  SetLocal(WithStages(3));
  // Runs inside the read's callback and polls the client again until its own write is through;
  // then the sync goes on with the version it read.
  auto overtaken = std::make_shared<OvertakenStore>(http, [this](const std::string& version) {
    EXPECT_EQ(Write(WithStages(2).ToJson(), version).status, CloudResult::Status::OK);
  });
  EXPECT_EQ(Sync(overtaken), Outcome::CONFLICT);
  EXPECT_EQ(CloudStages(), 2u) << "the other device's copy stays";
  // One from the second create above and one from the overtaken upload.
  EXPECT_EQ(server.refusedWrites(), 2);
  EXPECT_EQ(main->GetUserInfo().starList.size(), 3u) << "and so does this one's";
  EXPECT_EQ(Sync(http), Outcome::UPLOADED) << "the next sign-in writes over the version it has seen";
  EXPECT_EQ(CloudStages(), 3u);
}

TEST_F(CloudOverHttp, AnOvertakingCopyWithMoreProgressIsRestoredNextTime) {
  ASSERT_TRUE(server.running());
  SetLocal(WithStages(2));
  ASSERT_EQ(Sync(http), Outcome::UPLOADED);
  // At the read both sides have two stages, so the sync decides to upload; the five-stage copy
  // arrives before that write and causes the conflict. The next read finds 5 against 2 and
  // restores.
  auto overtaken = std::make_shared<OvertakenStore>(http, [this](const std::string& version) {
    EXPECT_EQ(Write(WithStages(5).ToJson(), version).status, CloudResult::Status::OK);
  });
  EXPECT_EQ(Sync(overtaken), Outcome::CONFLICT);
  EXPECT_EQ(Sync(http), Outcome::RESTORED);
  EXPECT_EQ(main->GetUserInfo().starList.size(), 5u);
  EXPECT_EQ(CloudStages(), 5u);
}

}  // namespace
