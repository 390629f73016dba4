/*
 * Checks how FileManager stores the player record, settings, device identifier, recorded drives
 * and texts, mostly by comparing what its calls return with the raw bytes left under the "Json"
 * folder. Tests damage files behind the manager's back, then read or write through it and look at
 * three places: the record, its ".bak" copy and the ".corrupt-" files moved aside. A record
 * usually has to be written twice before a test has a backup to work with, since the first write
 * has no earlier record to keep. The last test covers the identifier's format on its own,
 * replaying a seeded generator.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/data/TextData.h"
#include "game/progress/FileManager.h"
#include "game/progress/UUID.h"
#include "tests/support/TempDir.h"

using namespace holm;
namespace fs = std::filesystem;

namespace {

// Gives "" both for an empty file and for one that can't be opened, so a comparison with "" would
// not tell the two apart.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes directly, without FileManager, so no count is raised and no backup made. The stream is a
// temporary that closes at the end of its statement, so the text is in the file before the caller
// goes on.
void Put(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

int Temporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    count += AtomicFile::IsTemporaryName(entry.path().filename().string());
  return count;
}

// rfind with position 0 matches only at the start of the name. So "userInfo.json.corrupt-" finds
// the record's moved files but not "userInfo.json.bak.corrupt-", which belongs to the backup.
std::vector<fs::path> Matching(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  return found;
}

class FileManagerTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Built from dir, so dir must stay declared above it: members are constructed in order of
  // declaration.
  FileManager files{dir.path()};
  fs::path Json(const std::string& name) const { return dir.path() / "Json" / name; }
};

}  // namespace

TEST_F(FileManagerTest, FirstRunMakesTheFolderAndTheIdentifierButNoRecordUntilWritten) {
  LogCapture log;
  EXPECT_EQ(files.ReadUUID(), "");
  EXPECT_TRUE(log.Contains("The file could not be read:"));
  ASSERT_TRUE(fs::is_directory(dir.path() / "Json"));
  const std::string id = UUID::DeviceIdentifier(UUID::M_Create_UUID());
  ASSERT_TRUE(files.WriteUUID(id));
  EXPECT_EQ(Slurp(Json("uuid")), id);  // twelve characters, no line end
  EXPECT_EQ(files.ReadUUID(), id);

  bool isFirst = false;
  UserInfo user = files.ReadUserInfo(isFirst);
  EXPECT_TRUE(isFirst);
  EXPECT_EQ(user, UserInfo());
  // Reading hands out defaults without saving them; the file appears only with the first write
  // below.
  EXPECT_FALSE(fs::exists(Json("userInfo.json")));
  EXPECT_EQ(files.ReadHardInfo(), HardWareInfo());
  EXPECT_FALSE(fs::exists(Json("hardwareInfo.json")));

  ASSERT_TRUE(files.WriteUserInfo(user));
  EXPECT_EQ(user.saveCount, 1);
  EXPECT_EQ(files.ReadUserInfo(isFirst).saveCount, 1);
  EXPECT_FALSE(isFirst);
}

TEST_F(FileManagerTest, EveryWriteRaisesTheCountAndKeepsThePreviousRecord) {
  UserInfo user;
  // The count goes 1, 2, 3, so the record ends with 700 gold and the backup holds the write before
  // it: count 2, 600 gold.
  for (int gold : {500, 600, 700}) {
    user.gold = gold;
    ASSERT_TRUE(files.WriteUserInfo(user));
  }
  EXPECT_EQ(user.saveCount, 3);
  EXPECT_EQ(Slurp(Json("userInfo.json")), user.ToJson());
  const auto previous = UserInfo::FromJson(Slurp(Json("userInfo.json.bak")));
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous->saveCount, 2);
  EXPECT_EQ(previous->gold, 600);
  // Nothing half-written is left behind.
  EXPECT_EQ(Temporaries(dir.path()), 0);
  // At the top of its range the count stays there instead of turning negative.
  user.saveCount = std::numeric_limits<int32_t>::max();
  ASSERT_TRUE(files.WriteUserInfo(user));
  EXPECT_EQ(user.saveCount, std::numeric_limits<int32_t>::max());
}

TEST_F(FileManagerTest, ADamagedRecordIsMovedAsideAndTheBackupUsed) {
  UserInfo user;
  user.gold = 900;
  files.WriteUserInfo(user);  // becomes the backup
  user.gold = 950;
  files.WriteUserInfo(user);
  // Forty characters cut the JSON off partway, so it no longer parses. The piece is kept to
  // compare with the file moved aside.
  const std::string damaged = Slurp(Json("userInfo.json")).substr(0, 40);
  Put(Json("userInfo.json"), damaged);

  LogCapture log;
  bool isFirst = true;
  const UserInfo read = files.ReadUserInfo(isFirst);
  EXPECT_FALSE(isFirst);
  EXPECT_EQ(read.gold, 900);
  EXPECT_EQ(read.saveCount, 1);
  EXPECT_EQ(log.Count("the backup is used"), 1);
  // The damaged text is kept, and the backup is restored at once so that a restart still finds it.
  const auto aside = Matching(dir.path() / "Json", "userInfo.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Slurp(aside[0]), damaged);
  EXPECT_EQ(UserInfo::FromJson(Slurp(Json("userInfo.json")))->gold, 900);
  // A second manager on the same folder has only the files to go by, so this shows the restore
  // reached the disk.
  FileManager restarted(dir.path());
  EXPECT_EQ(restarted.ReadUserInfo(isFirst).gold, 900);
}

TEST_F(FileManagerTest, ARestoreLeavesTheBackupAsItWasSoASecondEmptyFileLosesNothing) {
  UserInfo user;
  user.gold = 700;
  user.starList = {3, 2};
  ASSERT_TRUE(files.WriteUserInfo(user));
  ASSERT_TRUE(files.WriteUserInfo(user));
  // Both writes carry the same gold and stars and differ in saveCount, so only the comparison of
  // whole texts below shows that the backup is still the first write.
  const std::string backup = Slurp(Json("userInfo.json.bak"));
  // If the restore treated the empty file as a previous record and copied it over the backup,
  // round 1 would still pass and round 2 would find nothing to restore.
  for (int crash = 1; crash <= 2; ++crash) {
    SCOPED_TRACE(crash);
    Put(Json("userInfo.json"), "");
    LogCapture log;
    bool isFirst = true;
    const UserInfo read = files.ReadUserInfo(isFirst);
    EXPECT_FALSE(isFirst);
    EXPECT_EQ(read.gold, 700);
    EXPECT_EQ(read.starList, (std::vector<int32_t>{3, 2}));
    EXPECT_TRUE(log.Contains("is not a valid record (is empty; kept as userInfo.json.corrupt-"));
    EXPECT_EQ(Slurp(Json("userInfo.json.bak")), backup);
    EXPECT_EQ(Slurp(Json("userInfo.json")), backup);
    // Each round must add a file of its own; a reused name would overwrite the earlier damaged
    // text and leave the number at 1.
    EXPECT_EQ(Matching(dir.path() / "Json", "userInfo.json.corrupt-").size(), static_cast<size_t>(crash));
  }
}

TEST_F(FileManagerTest, AWriteNeverMakesWhatIsNotARecordTheBackup) {
  UserInfo user;
  user.gold = 640;
  ASSERT_TRUE(files.WriteUserInfo(user));
  ASSERT_TRUE(files.WriteUserInfo(user));
  const std::string good = Slurp(Json("userInfo.json"));
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"members missing", [](const fs::path& f) { Put(f, "{}"); }},
      {"cut short", [&](const fs::path& f) { Put(f, good.substr(0, good.size() / 2)); }},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts a valid record and a valid backup in place before the damage, so each case starts alike
    // whatever the one before it did.
    ASSERT_TRUE(files.WriteUserInfo(user));
    const std::string backup = Slurp(Json("userInfo.json.bak"));
    // The folder case needs the name free, because create_directory can't replace a regular file.
    fs::remove(Json("userInfo.json"));
    c.damage(Json("userInfo.json"));
    const size_t kept = Matching(dir.path() / "Json", "userInfo.json.corrupt-").size();
    // Makes the new record differ from the backup in more than its count. The write must move the
    // damaged item aside, leave the backup's bytes alone and still store this record.
    ++user.gold;
    ASSERT_TRUE(files.WriteUserInfo(user));
    EXPECT_EQ(Slurp(Json("userInfo.json.bak")), backup);
    EXPECT_EQ(Slurp(Json("userInfo.json")), user.ToJson());
    EXPECT_EQ(Matching(dir.path() / "Json", "userInfo.json.corrupt-").size(), kept + 1);
  }
}

TEST_F(FileManagerTest, AFolderWhereTheBackupGoesIsMovedAsideAndSavesGoOn) {
  UserInfo user;
  ASSERT_TRUE(files.WriteUserInfo(user));
  // The inner folder makes the obstacle non-empty, so a plain remove would fail on it. Finding
  // "inside" again below shows that the folder was moved whole.
  fs::create_directories(Json("userInfo.json.bak") / "inside");
  const std::string previous = Slurp(Json("userInfo.json"));
  user.gold = 5;
  ASSERT_TRUE(files.WriteUserInfo(user));
  EXPECT_EQ(Slurp(Json("userInfo.json.bak")), previous);
  const auto aside = Matching(dir.path() / "Json", "userInfo.json.bak.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
  bool isFirst = true;
  EXPECT_EQ(files.ReadUserInfo(isFirst).gold, 5);
}

TEST_F(FileManagerTest, WithoutAUsableBackupANewRecordIsUsedAndNothingIsDeleted) {
  struct Case {
    const char* name;
    const char* main;
    const char* backup;  // nullptr: no backup file
    const char* logLine;
    size_t movedAside;
  };
  // A null main or backup means that file is not created. movedAside counts the unusable files
  // that did exist: two when both are damaged, one when the other is absent.
  const Case cases[] = {
      {"damaged, no backup", "{\"gold\":", nullptr, "there is no backup", 1},
      {"damaged, damaged backup", "[1,2]", "{\"carList\":3}", "the backup is not valid either", 2},
      {"missing, damaged backup", nullptr, "not json", "the backup is not valid either", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir folder;
    FileManager fm(folder.path());
    const fs::path json = folder.path() / "Json";
    if (c.main) Put(json / "userInfo.json", c.main);
    if (c.backup) Put(json / "userInfo.json.bak", c.backup);
    LogCapture log;
    bool isFirst = true;
    EXPECT_EQ(fm.ReadUserInfo(isFirst), UserInfo());
    EXPECT_FALSE(isFirst);  // a record existed, even if it could not be used
    EXPECT_EQ(log.Count(c.logLine), 1);
    size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(json))
      kept += entry.path().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(kept, c.movedAside);
  }
}

TEST_F(FileManagerTest, AMissingRecordComesBackFromItsBackup) {
  UserInfo user;
  user.gold = 321;
  files.WriteUserInfo(user);
  // The second write is what creates the backup; after one write, removing the record would leave
  // nothing to restore.
  files.WriteUserInfo(user);
  fs::remove(Json("userInfo.json"));
  bool isFirst = true;
  EXPECT_EQ(files.ReadUserInfo(isFirst).gold, 321);
  EXPECT_FALSE(isFirst);
  // Deleting a record on purpose takes its backup along.
  files.DeleteFile(FileManager::kUserInfoPath);
  // Had the backup survived the deletion, this read would bring back 321 gold and report isFirst
  // as false.
  EXPECT_EQ(files.ReadUserInfo(isFirst), UserInfo());
  EXPECT_TRUE(isFirst);
  files.DeleteFile("/Json/nothing-here");
}

TEST_F(FileManagerTest, ASettingsFileIsUsedAsItIsEvenWhenMembersAreMissing) {
  // Only two members are given; sound_eff and cameraYRot below must come from the defaults. The
  // player record is stricter: there, "{}" counts as damaged.
  Put(Json("hardwareInfo.json"), R"({"sound_bgm":false,"cameraType":3})");
  const HardWareInfo h = files.ReadHardInfo();
  EXPECT_FALSE(h.sound_bgm);
  EXPECT_EQ(h.cameraType, 3);
  EXPECT_TRUE(h.sound_eff);
  EXPECT_FLOAT_EQ(h.cameraYRot, 1.0471976f);
  HardWareInfo changed = h;
  changed.controlType = 1;
  ASSERT_TRUE(files.WriteHardInfo(changed));
  EXPECT_EQ(files.ReadHardInfo(), changed);
}

TEST_F(FileManagerTest, OldPlayerFilesAreRepairedOnRead) {
  UserInfo old;
  old.carList.resize(15);
  old.carUpgradeList.resize(15);
  old.carExpList.resize(15);
  old.carIndex = 16;  // past that build's cars, and not owned
  old.gold = -3;
  // Put stores the values unchanged, so the short lists, the index 16 and the negative gold reach
  // ReadUserInfo, which must bring them to 18 entries, 0 and 0.
  Put(Json("userInfo.json"), old.ToJson());
  bool isFirst = true;
  const UserInfo u = files.ReadUserInfo(isFirst);
  EXPECT_EQ(u.carList.size(), 18u);
  EXPECT_EQ(u.carUpgradeList.size(), 18u);
  EXPECT_EQ(u.carExpList.size(), 18u);
  EXPECT_EQ(u.carIndex, 0);
  EXPECT_EQ(u.gold, 0);
}

TEST_F(FileManagerTest, IdentifierFileWithOtherTextCountsAsAbsent) {
  // In turn: empty, twelve digits plus a line end, too short, lower-case digits, and twelve
  // letters that are not hexadecimal.
  for (const char* text : {"", "0123456789AB\n", "short", "0123456789ab", "GGGGGGGGGGGG"}) {
    Put(Json("uuid"), text);
    EXPECT_EQ(files.ReadUUID(), "") << text;
  }
  Put(Json("uuid"), "1B3D5F7A9C0E");
  EXPECT_EQ(files.ReadUUID(), "1B3D5F7A9C0E");
}

TEST_F(FileManagerTest, RecordedDrivesGoToTheFirstFreeName) {
  ASSERT_TRUE(files.WriteRecordCar("{\"length\":1}", 7));
  ASSERT_TRUE(files.WriteRecordCar("{\"length\":2}", 7));
  // The names 7_0 and 7_1 are taken by now, so the third drive tries 7_2, finds it without content
  // and fills it instead of moving on to 7_3.
  Put(Json("recordData/7_2.json"), "");  // an empty file counts as free
  ASSERT_TRUE(files.WriteRecordCar("{\"length\":3}", 7));
  EXPECT_EQ(Slurp(Json("recordData/7_0.json")), "{\"length\":1}");
  EXPECT_EQ(Slurp(Json("recordData/7_1.json")), "{\"length\":2}");
  EXPECT_EQ(Slurp(Json("recordData/7_2.json")), "{\"length\":3}");
}

TEST_F(FileManagerTest, TextsComeFromTheTextResource) {
  // Answers for the text resource alone and gives an empty string for other paths, so a read from
  // the wrong path would yield no texts.
  files.SetResourceReader([](const std::string& path) {
    return path == TextData::kResourcePath ? std::string(R"({"en":["a","b"],"id":["c"]})") : std::string();
  });
  EXPECT_EQ(files.ReadText(1), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(files.ReadText("in"), std::vector<std::string>{"c"});
  EXPECT_TRUE(files.ReadText(0).empty());
}

// Without a folder, a path like "/Json/nothing-here" would point at the root of the file system,
// so the write must fail and the read give "".
TEST(FileManagerWithoutFolder, RefusesToWriteAtTheRoot) {
  LogCapture log;
  FileManager files;
  UserInfo user;
  EXPECT_FALSE(files.WriteUserInfo(user));
  EXPECT_EQ(files.ReadFile(FileManager::kUserInfoPath), "");
  EXPECT_TRUE(log.Contains("no data directory"));
}

TEST(UUID, TwelveDigitsFromThreeDrawsWithTheFirstByteMarked) {
  for (uint64_t seed : {1ull, 2ull, 99ull}) {
    // Equal seeds give equal draws, so replay can predict the numbers that M_Create_UUID takes
    // from random.
    Random random(seed), replay(seed);
    const std::string uuid = UUID::M_Create_UUID(random);
    ASSERT_EQ(uuid.size(), 36u);
    for (int dash : {8, 13, 18, 23}) EXPECT_EQ(uuid[dash], '-');
    const std::string id = UUID::DeviceIdentifier(uuid);
    EXPECT_TRUE(UUID::IsDeviceIdentifier(id)) << id;
    char expected[13];
    // Separate declarators are evaluated from left to right, which keeps the draws in order; as
    // arguments of one call their order would be unspecified.
    const int a = replay.Range(0, 0xFFFF), b = replay.Range(0, 0xFFFF), c = replay.Range(0, 0xFFFF);
    // Each draw gives its low byte first, and the first byte has its lowest bit set. A first draw
    // of 0x1234 gives 0x34 | 1 = 0x35, then 0x12, so the identifier begins "3512".
    std::snprintf(expected, sizeof expected, "%02X%02X%02X%02X%02X%02X", (a & 0xFF) | 1, a >> 8, b & 0xFF, b >> 8,
                  c & 0xFF, c >> 8);
    EXPECT_EQ(id, expected);
    // The set bit makes the first byte odd, so its second digit must be one of the odd hexadecimal
    // digits.
    EXPECT_NE(std::string("13579BDF").find(id[1]), std::string::npos);
  }
  // Two devices do not share an identifier.
  EXPECT_NE(UUID::M_Create_UUID(), UUID::M_Create_UUID());
}
