/*
 * Checks a key-value store kept in a JSON file, mostly by writing through one Preferences object
 * and reading back through a second one opened on the same path. Each test has its own temporary
 * folder and a cleared once-only log, so counts of files and log lines start from nothing. The
 * tests cover the round trip, saving by rename, failed saves, and files that cannot be read, which
 * are moved aside when the store is opened. The last test uses the shared store and has to put the
 * data directory back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TempDir.h"

using namespace holm;
using holm::test::TempDir;

namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string and no error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// caller opens the same path.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The result of stat is not checked; for a missing file the zeroed struct makes this return 0.
ino_t Inode(const std::filesystem::path& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_ino;
}

class PreferencesTest : public ::testing::Test {
 protected:
  // Messages that are logged once per run would stay silent here if an earlier test had already
  // caused them.
  void SetUp() override { Log::ResetOnce(); }
  // Matches on the name alone and opens nothing, so it can also count pipes, folders and links
  // that were moved aside. The order is whatever the directory gives.
  std::vector<std::filesystem::path> CorruptCopies() const {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) copies.push_back(entry.path());
    return copies;
  }
  TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::filesystem::path file = dir.path() / "prefs.json";
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveSaveAndReloadWithTheirKinds) {
  {
    // The first store goes out of scope before the second is opened, so what is read below comes
    // from the file.
    Preferences prefs(file);
    prefs.SetInt("GDPR_AGREE", 1);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating it directly would give a wider type.
    prefs.SetInt("negative", -2147483647 - 1);
    prefs.SetFloat("volume", 0.1f);
    // A float without a fraction must come back as a float. If the file held a bare 3, the kind
    // would be lost and GetInt("whole", 7) below would not fall back to 7.
    prefs.SetFloat("whole", 3.f);
    prefs.SetString("GDPR_COUNTRY", "KR");
    prefs.SetString("name", "홍길동 \"quoted\"\n");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("GDPR_AGREE"), 1);
  EXPECT_EQ(prefs.GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("whole"), 3.f);
  EXPECT_EQ(prefs.GetString("GDPR_COUNTRY"), "KR");
  EXPECT_EQ(prefs.GetString("name"), "홍길동 \"quoted\"\n");
  EXPECT_FALSE(prefs.HasKey("gone"));
  // A key read as another kind is missing, as are keys never set.
  EXPECT_EQ(prefs.GetFloat("GDPR_AGREE", -1.f), -1.f);
  EXPECT_EQ(prefs.GetInt("whole", 7), 7);
  EXPECT_EQ(prefs.GetString("GDPR_CHECK_ON", "none"), "none");
  // The float must be written in its short form, not widened to a double such as 0.10000000149.
  EXPECT_NE(ReadFile(file).find("\"volume\": 0.1"), std::string::npos);
}

TEST_F(PreferencesTest, SaveReplacesTheFileByRenameAndLeavesNoTemporaryFiles) {
  Preferences prefs(file);
  prefs.SetInt("a", 1);
  ASSERT_TRUE(prefs.Save());
  const ino_t before = Inode(file);
  prefs.SetInt("a", 2);
  ASSERT_TRUE(prefs.Save());
  // Writing in place would keep the inode; a renamed new file has its own.
  EXPECT_NE(Inode(file), before);
  // Only prefs.json may be left in the folder; a temporary file left behind would make this 2.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists() ? 1 : 0;
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(Preferences(file).GetInt("a"), 2);
}

TEST_F(PreferencesTest, FailedSaveKeepsTheValuesAndSucceedsLater) {
  // A regular file stands where the parent folder should be, so the save fails whatever rights the
  // test runs with.
  const std::filesystem::path blocker = dir.path() / "blocker";
  WriteFile(blocker, "a file where the folder should be");
  Preferences prefs(blocker / "prefs.json");
  prefs.SetString("k", "v");
  LogCapture log;
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(log.Contains("Preferences could not be saved"));
  EXPECT_EQ(prefs.GetString("k"), "v");
  std::filesystem::remove(blocker);
  // The same object saves again without its values being set anew, and has to create the folder
  // that is now missing.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(blocker / "prefs.json").GetString("k"), "v");
}

TEST_F(PreferencesTest, UntouchedStoreWritesNothing) {
  Preferences prefs(file);
  prefs.SetInt("a", 0);
  prefs.DeleteKey("a");
  EXPECT_TRUE(prefs.Save());
  Preferences empty(dir.path() / "other.json");
  EXPECT_TRUE(empty.Save());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "other.json"));
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideAndLoggedOnce) {
  // Text that is valid JSON is still unreadable here when its top level is an array or a string,
  // since the store needs an object.
  for (const std::string bad : {"{\"GDPR_AGREE\": 1", "[1, 2]", "", "\xff\xfe\x00junk", "\"text\""}) {
    SCOPED_TRACE(bad);
    // Without this reset and the emptied folder, a second input would log nothing and the copies
    // of the first would be counted with its own.
    Log::ResetOnce();
    dir.Empty();
    WriteFile(file, bad);
    LogCapture log;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("GDPR_AGREE"));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The same fault again in this run is not logged again, and each bad copy keeps its own name.
    WriteFile(file, bad);
    Preferences again(file);
    EXPECT_EQ(log.Count("is unreadable"), 1);
    const std::vector<std::filesystem::path> aside = CorruptCopies();
    // One copy for each of the two opens. If both took the same name, the second would replace the
    // first and only one would be left.
    ASSERT_EQ(aside.size(), 2u);
    for (const auto& copy : aside) EXPECT_EQ(ReadFile(copy), bad);
    // The store still works and writes a good file.
    again.SetInt("GDPR_AGREE", 1);
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(Preferences(file).GetInt("GDPR_AGREE"), 1);
  }
}

TEST_F(PreferencesTest, WhatIsNotAFileIsMovedAsideWithoutBeingRead) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // Opening a pipe without a writer blocks and /dev/zero never ends, so the store must look at the
  // kind of file before it reads. Each entry is made inside the loop, after the folder is emptied.
  // The ASSERT in the pipe entry leaves only its lambda, not the test.
  const Case cases[] = {
      {"pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"folder", [&] { std::filesystem::create_directory(file); }},
      {"endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Empty();
    c.make();
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("GDPR_AGREE"));
    EXPECT_EQ(CorruptCopies().size(), 1u);
    prefs.SetInt("GDPR_AGREE", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("GDPR_AGREE"), 1);
  }
}

TEST_F(PreferencesTest, EntriesOfUnknownKindAreDroppedAndTheRestKept) {
  // "big" is a whole number, but 5000000000 is above the int limit of 2147483647, so it is dropped
  // like the kinds the store does not know. 1e20 fits a float and stays.
  WriteFile(file, R"({"i": 5, "f": 1e20, "s": "x", "b": true, "a": [1], "o": {}, "n": null, "big": 5000000000})");
  LogCapture log;
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("i"), 5);
  EXPECT_EQ(prefs.GetFloat("f"), 1e20f);
  EXPECT_EQ(prefs.GetString("s"), "x");
  for (const char* key : {"b", "a", "o", "n", "big"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  EXPECT_TRUE(log.Contains("were dropped"));
  EXPECT_TRUE(std::filesystem::exists(file));  // not corrupt as a whole
}

TEST_F(PreferencesTest, ValuesTheFileCannotHoldAreHandled) {
  Preferences prefs(file);
  // JSON has no way to write NaN or infinity. They are refused when set, so the keys are missing
  // even before a save.
  prefs.SetFloat("nan", std::nanf(""));
  prefs.SetFloat("inf", INFINITY);
  EXPECT_FALSE(prefs.HasKey("nan"));
  EXPECT_FALSE(prefs.HasKey("inf"));
  prefs.SetString("broken", "ok\xc3");  // cut-off UTF-8 must not make the save fail
  EXPECT_TRUE(prefs.Save());
  // Only the key is checked, because the broken byte may not come back as it was.
  EXPECT_TRUE(Preferences(file).HasKey("broken"));
}

TEST_F(PreferencesTest, SharedStoreLivesInTheDataDirectory) {
  // The override comes before Reopen so that the shared store opens on the new folder and not on
  // the one it had.
  DataDirectory::SetOverride(dir.path() / "data");
  Preferences::Reopen();
  Preferences::Get().SetString("GDPR_COUNTRY", "DE");
  ASSERT_TRUE(Preferences::Get().Save());
  EXPECT_EQ(Preferences(dir.path() / "data" / "prefs.json").GetString("GDPR_COUNTRY"), "DE");
  Preferences::Reopen();
  DataDirectory::SetOverride({});
}
