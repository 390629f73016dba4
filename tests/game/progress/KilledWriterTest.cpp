// A game killed at random moments, while it starts (putting a damaged record's backup back in its
// place, making its identifier) or while it plays (writing the record again and again), must leave
// a record that loads and is one it had: never a new record, never a write it reported done lost,
// and the damaged file kept. HOLM_KILLS sets how many kills a run needs (the soak run asks 1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "game/progress/FileManager.h"
#include "game/progress/UUID.h"
#include "tests/support/TempDir.h"

using namespace holm;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWrites = 20;
// What the game tells the test through its pipe as it goes.
constexpr char kStarting = 'S';
constexpr char kStarted = 'R';
constexpr char kWritten = 'W';

int KillsWanted() {
  const char* asked = std::getenv("HOLM_KILLS");
  return asked ? std::max(2, std::atoi(asked)) : 40;
}

// The record as it is after write number `n`; record 0 is the one the game had before this run.
UserInfo WrittenRecord(int n) {
  UserInfo u;
  u.saveCount = n;
  u.gold = 100 + 37 * n;
  u.starList.assign(static_cast<size_t>(n), 3);
  u.carUpgradeList[n % 18] = Vec4(static_cast<float>(n % 10), 0.1f * static_cast<float>(n), 2.f, 3.f);
  return u;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ways a record file is found damaged at start: the game then starts from the backup.
const std::array<std::string, 4>& Damages() {
  static const std::array<std::string, 4> damages{"", "{}", std::string(64, '\0'),
                                                  WrittenRecord(7).ToJson().substr(0, 90)};
  return damages;
}

void PrepareDamagedStart(const fs::path& folder, const std::string& damage) {
  fs::create_directories(folder / "Json");
  std::ofstream(folder / "Json" / "userInfo.json.bak", std::ios::binary) << WrittenRecord(0).ToJson();
  std::ofstream(folder / "Json" / "userInfo.json", std::ios::binary) << damage;
}

void Tell(int progress, char what) {
  if (write(progress, &what, 1) != 1) _exit(3);
}

// The start-up of the game's files in its order, then play that saves the record after each step.
[[noreturn]] void RunGame(const fs::path& folder, int progress) {
  Tell(progress, kStarting);
  FileManager files(folder);
  if (files.ReadUUID().empty() && !files.WriteUUID(UUID::DeviceIdentifier(UUID::M_Create_UUID()))) _exit(2);
  bool isFirst = true;
  files.ReadUserInfo(isFirst);
  files.ReadHardInfo();
  Tell(progress, kStarted);
  for (int n = 1; n <= kWrites; ++n) {
    UserInfo u = WrittenRecord(n);
    --u.saveCount;  // WriteUserInfo raises it
    if (!files.WriteUserInfo(u)) _exit(2);
    Tell(progress, kWritten);
  }
  _exit(0);
}

enum class Phase { BeforeStart, StartUp, Play, Finished };

struct GameRun {
  std::string progress;
  Phase phase;
  double startedAfter = 0;  // seconds from the fork, when the game reported it
  double endedAfter = 0;
};

Phase PhaseOf(const std::string& progress) {
  if (progress.find(kStarting) == std::string::npos) return Phase::BeforeStart;
  if (progress.find(kStarted) == std::string::npos) return Phase::StartUp;
  return std::count(progress.begin(), progress.end(), kWritten) < kWrites ? Phase::Play : Phase::Finished;
}

// Runs the game in a child process, killed after `killAfter` when one is given.
GameRun RunGameAndKill(const fs::path& folder, std::optional<std::chrono::microseconds> killAfter) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    RunGame(folder, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  if (killAfter) {
    std::this_thread::sleep_for(*killAfter);
    kill(child, SIGKILL);
  }
  GameRun run;
  char byte = 0;
  while (read(pipeEnds[0], &byte, 1) == 1) {
    run.progress += byte;
    if (byte == kStarted) run.startedAfter = std::chrono::duration<double>(Clock::now() - start).count();
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.endedAfter = std::chrono::duration<double>(Clock::now() - start).count();
  run.phase = PhaseOf(run.progress);
  if (!killAfter) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  return run;
}

// The next start after the kill finds a record the game had, loses no write it reported done, and
// keeps the damaged file it began with.
void ExpectNothingLost(const fs::path& folder, const std::string& damage, const GameRun& run) {
  LogCapture log;
  FileManager files(folder);
  bool isFirst = true;
  const UserInfo left = files.ReadUserInfo(isFirst);
  EXPECT_FALSE(isFirst);
  EXPECT_FALSE(log.Contains("a new record is used"));
  const int reported = static_cast<int>(std::count(run.progress.begin(), run.progress.end(), kWritten));
  ASSERT_GE(left.saveCount, reported);
  ASSERT_LE(left.saveCount, std::min(reported + 1, kWrites));
  EXPECT_EQ(left, WrittenRecord(left.saveCount));
  // Once the game had started, the record in place was whole at every moment.
  if (run.phase == Phase::Play || run.phase == Phase::Finished) {
    EXPECT_FALSE(log.Contains("not a valid record"));
    EXPECT_FALSE(log.Contains("is missing"));
  }
  int keptDamage = 0;
  for (const auto& entry : fs::directory_iterator(folder / "Json"))
    if (entry.path().filename().string().rfind("userInfo.json.corrupt-", 0) == 0) keptDamage += Slurp(entry) == damage;
  EXPECT_EQ(keptDamage, 1);
  EXPECT_FALSE(log.Contains("does not hold a device identifier"));
}

}  // namespace

TEST(KilledWriter, LeavesARecordItHadAndLosesNoReportedWrite) {
  // One full run tells how long starting and playing take here, so that the kills land in both.
  const test::TempDir calibration;
  PrepareDamagedStart(calibration.path(), Damages()[0]);
  const GameRun full = RunGameAndKill(calibration.path(), std::nullopt);
  ASSERT_EQ(full.phase, Phase::Finished);
  ExpectNothingLost(calibration.path(), Damages()[0], full);

  const int wanted = KillsWanted();
  std::mt19937 rng(12345);
  const auto micros = [](double seconds) { return static_cast<long>(seconds * 1e6); };
  std::uniform_int_distribution<long> duringStartUp(0, micros(full.startedAfter));
  // Play kills stop short of the calibrated end: a run that goes faster later would outrun them.
  std::uniform_int_distribution<long> duringPlay(micros(full.startedAfter),
                                                 std::max(micros(full.startedAfter), micros(full.endedAfter * 0.8)));
  // Rounds aim at the two phases by turns and go on until enough kills have hit each, so that a
  // machine whose speed changes after the calibration still gets its kills in.
  std::array<int, 4> hits{};
  const auto& startUpHits = hits[static_cast<int>(Phase::StartUp)];
  const auto& playHits = hits[static_cast<int>(Phase::Play)];
  for (int round = 0; round < wanted * 20 && (startUpHits < wanted / 2 || playHits < wanted / 2); ++round) {
    SCOPED_TRACE(round);
    const std::string& damage = Damages()[round % Damages().size()];
    const test::TempDir folder;
    PrepareDamagedStart(folder.path(), damage);
    const bool aimAtStartUp = startUpHits < wanted / 2 && (round % 2 == 0 || playHits >= wanted / 2);
    const auto delay = std::chrono::microseconds(aimAtStartUp ? duringStartUp(rng) : duringPlay(rng));
    const GameRun run = RunGameAndKill(folder.path(), delay);
    ++hits[static_cast<int>(run.phase)];
    ExpectNothingLost(folder.path(), damage, run);
    if (HasFatalFailure()) return;
  }
  // The kills must have hit a game that was starting or playing, or the test proved nothing.
  EXPECT_GE(startUpHits, wanted / 2);
  EXPECT_GE(playHits, wanted / 2);
  std::cout << "start-up " << full.startedAfter * 1e3 << " ms, whole run " << full.endedAfter * 1e3 << " ms; ";
  std::cout << "kills during start-up " << startUpHits << ", during play " << playHits << ", before start "
            << hits[static_cast<int>(Phase::BeforeStart)] << ", after the end "
            << hits[static_cast<int>(Phase::Finished)] << "\n";
}
