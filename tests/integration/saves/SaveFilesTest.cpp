// The real game started on data directories that hold damaged records, that a second copy shares,
// or on a disk that is full: it starts at once, plays the good progress, overwrites nothing valid,
// keeps every bad file, and says so when a write fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "game/progress/UserInfo.h"
#include "tests/support/TempDir.h"

namespace holm {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kInUse = 3;  // the exit code of a copy that finds its data directory taken

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

struct Finished {
  int exitCode;
  double seconds;
  std::string log;
};

Finished RunGame(const std::vector<std::string>& arguments, const fs::path& logFile,
                 const ChildProcess::Environment& environment = {}) {
  std::vector<std::string> command{HOLMTRACE_EXE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const auto start = Clock::now();
  std::optional<ChildProcess> game = ChildProcess::Start(command, environment, logFile);
  if (!game) return {-1, 0, "the game did not start"};
  const std::optional<int> code = game->Wait(30s);
  return {code.value_or(-1), std::chrono::duration<double>(Clock::now() - start).count(), Slurp(logFile)};
}

std::vector<std::string> Headless(const fs::path& data, int frames = 1) {
  return {"--headless", "--frames", std::to_string(frames), "--data-dir", data.string()};
}

bool WaitForLog(const fs::path& logFile, const std::string& fragment, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Slurp(logFile).find(fragment) == std::string::npos) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Every entry under `folder` with its bytes (files) or its kind.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? Slurp(entry.path()) : "(folder)";
  return entries;
}

std::vector<fs::path> CorruptCopies(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("userInfo.json.corrupt-", 0) == 0) copies.push_back(entry.path());
  return copies;
}

std::string InUse(const UserInfo& user) {
  return "Player record in use: save " + std::to_string(user.saveCount) + ", " + std::to_string(user.gold) + " gold, " +
         std::to_string(user.starList.size()) + " stages cleared";
}

UserInfo GoodRecord() {
  UserInfo user;
  user.saveCount = 17;
  user.gold = 4321;
  user.starList = {3, 2, 1};
  user.carList[2] = true;
  user.carIndex = 2;
  return user;
}

// Something found where the player record should be, and how to tell that it was kept.
struct Damage {
  std::string name;
  std::function<void(const fs::path&)> make;
  std::function<bool(const fs::path&)> kept;
};

Damage Bytes(std::string name, std::string text) {
  return {
      std::move(name), [text](const fs::path& file) { Put(file, text); },
      [text](const fs::path& copy) { return fs::is_regular_file(fs::symlink_status(copy)) && Slurp(copy) == text; }};
}

std::vector<Damage> Damages() {
  const std::string good = GoodRecord().ToJson();
  // Bigger than any record, and slow to read whole: a valid record with 16 million stages.
  std::string huge = R"({"gold":5,"starList":[3)";
  huge.reserve(48u << 20);
  while (huge.size() < (48u << 20)) huge += ",3";
  huge += "]}";
  return {
      Bytes("0 bytes", ""),
      Bytes("spaces", std::string(300, ' ')),
      Bytes("NUL bytes", std::string(4096, '\0')),
      Bytes("no members", "{}"),
      Bytes("null", "null"),
      Bytes("cut mid-JSON", good.substr(0, good.size() / 2)),
      Bytes("wrong types", R"({"gold":"4321","starList":{"1":3}})"),
      Bytes("huge", huge),
      {"directory", [](const fs::path& file) { fs::create_directories(file / "inside"); },
       [](const fs::path& copy) { return fs::is_directory(copy / "inside"); }},
      {"FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
       [](const fs::path& copy) { return fs::is_fifo(fs::symlink_status(copy)); }},
      {"symlink to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
       [](const fs::path& copy) {
         return fs::is_symlink(fs::symlink_status(copy)) && fs::read_symlink(copy) == "/dev/zero";
       }},
  };
}

class SaveFilesTest : public ::testing::Test {
 protected:
  fs::path Data() const { return dir.path() / "data"; }
  fs::path Log(const std::string& name) const { return dir.path() / (name + ".log"); }
  test::TempDir dir;
};

TEST_F(SaveFilesTest, ADamagedRecordIsKeptAsideAndTheGameStartsAtOnceOnTheGoodProgress) {
  const std::string good = GoodRecord().ToJson();
  // A first start on an empty directory, in the same build, is the measure. The bound catches a start
  // that waits on the damaged file (a FIFO blocks for ever), not a machine busy with other tests.
  const Finished first = RunGame(Headless(dir.path() / "first"), Log("first"));
  ASSERT_EQ(first.exitCode, 0) << first.log;
  double slowest = 0;
  for (const Damage& damage : Damages())
    for (const bool withBackup : {true, false}) {
      SCOPED_TRACE(damage.name + (withBackup ? ", good backup" : ", no backup"));
      fs::remove_all(Data());
      const fs::path json = Data() / "Json";
      fs::create_directories(json);
      if (withBackup) Put(json / "userInfo.json.bak", good);
      damage.make(json / "userInfo.json");

      const Finished run = RunGame(Headless(Data()), Log("game"));
      ASSERT_EQ(run.exitCode, 0) << run.log;
      EXPECT_LT(run.seconds, first.seconds * 2 + 5);
      slowest = std::max(slowest, run.seconds);
      if (withBackup) {
        EXPECT_NE(run.log.find(InUse(GoodRecord())), std::string::npos) << run.log;
        EXPECT_EQ(Slurp(json / "userInfo.json"), good);
        EXPECT_EQ(Slurp(json / "userInfo.json.bak"), good);
      } else {
        EXPECT_NE(run.log.find(InUse(UserInfo())), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("there is no backup, a new record is used"), std::string::npos) << run.log;
      }
      const std::vector<fs::path> kept = CorruptCopies(json);
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_TRUE(damage.kept(kept[0]));
    }
  std::cout << "first start " << first.seconds * 1e3 << " ms, slowest damaged start " << slowest * 1e3 << " ms\n";
}

TEST_F(SaveFilesTest, ASecondCopyOnTheSameDataDirectoryEndsAtOnceAndWritesNothing) {
  std::optional<ChildProcess> first = ChildProcess::Start(
      {HOLMTRACE_EXE, "--headless", "--frames", "2000000000", "--data-dir", Data().string()}, {}, Log("first"));
  ASSERT_TRUE(first);
  // In the lobby the first copy has written what its start writes and stands still.
  ASSERT_TRUE(WaitForLog(Log("first"), "Scene/Main loaded", 10s)) << Slurp(Log("first"));
  const auto before = Snapshot(Data());

  const Finished second = RunGame(Headless(Data()), Log("second"));
  EXPECT_EQ(second.exitCode, kInUse) << second.log;
  EXPECT_LT(second.seconds, 10.0) << "it waited for the first copy";
  EXPECT_NE(second.log.find("Another copy of the game is already running with the data directory " + Data().string()),
            std::string::npos)
      << second.log;
  EXPECT_EQ(Snapshot(Data()), before);

  // A copy that is killed does not keep the directory from the next one.
  first.reset();
  const Finished third = RunGame(Headless(Data()), Log("third"));
  EXPECT_EQ(third.exitCode, 0) << third.log;
}

TEST_F(SaveFilesTest, CopiesStartedTogetherNeverBothWrite) {
  for (int pair = 0; pair < 20; ++pair) {
    SCOPED_TRACE(pair);
    const fs::path data = Data() / std::to_string(pair);
    std::optional<ChildProcess> a = ChildProcess::Start(
        {HOLMTRACE_EXE, "--headless", "--frames", "200", "--data-dir", data.string()}, {}, Log("a"));
    std::optional<ChildProcess> b = ChildProcess::Start(
        {HOLMTRACE_EXE, "--headless", "--frames", "200", "--data-dir", data.string()}, {}, Log("b"));
    ASSERT_TRUE(a && b);
    const std::optional<int> codeA = a->Wait(30s), codeB = b->Wait(30s);
    ASSERT_TRUE(codeA && codeB);
    // One may end because the other holds the directory, or both run one after the other.
    EXPECT_TRUE(*codeA == 0 || *codeB == 0) << *codeA << " " << *codeB;
    EXPECT_TRUE((*codeA == 0 || *codeA == kInUse) && (*codeB == 0 || *codeB == kInUse)) << *codeA << " " << *codeB;
    for (const fs::path& log : {Log("a"), Log("b")})
      EXPECT_EQ(Slurp(log).find("could not be written"), std::string::npos) << Slurp(log);
  }
}

TEST_F(SaveFilesTest, AScreenshotOnAFullDiskFailsAndLeavesNoFile) {
  const ChildProcess::Environment offscreen{{"SDL_VIDEODRIVER", "offscreen"}};
  const fs::path picture = dir.path() / "shot.png";
  const std::vector<std::string> screenshot{"--screenshot", picture.string(), "--frames", "2",
                                            "--data-dir",   Data().string()};
  const Finished roomy = RunGame(screenshot, Log("roomy"), offscreen);
  if (roomy.log.find("no offscreen GLES 3 context") != std::string::npos) GTEST_SKIP() << "no offscreen rendering here";
  ASSERT_EQ(roomy.exitCode, 0) << roomy.log;
  ASSERT_GT(fs::file_size(picture), 1000u);
  fs::remove(picture);

  // The shell lets the game's writes fail instead of ending it, and lets no file grow past 4 kB.
  std::vector<std::string> limited{"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"", HOLMTRACE_EXE};
  limited.insert(limited.end(), screenshot.begin(), screenshot.end());
  std::optional<ChildProcess> game = ChildProcess::Start(limited, offscreen, Log("full"));
  ASSERT_TRUE(game);
  const std::optional<int> code = game->Wait(30s);
  const std::string log = Slurp(Log("full"));
  EXPECT_EQ(code, 1) << log;
  EXPECT_NE(log.find("The screenshot could not be written"), std::string::npos) << log;
  EXPECT_EQ(log.find("Screenshot written"), std::string::npos) << log;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().rfind("shot.png", 0), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holm
