#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/support/TempDir.h"
#include "engine/core/Log.h"
#include "game/progress/FileManager.h"

using namespace holm;

namespace {

constexpr int kWrites = 1000;

// The record as it is after write number `n` (1-based): every write changes it, and it grows.
UserInfo WrittenRecord(int n) {
  UserInfo u;
  u.saveCount = n;
  u.gold = 100 + 37 * n;
  u.starList.assign(static_cast<size_t>(n), 3);
  u.carUpgradeList[n % 18] = Vec4(static_cast<float>(n % 10), 0.1f * static_cast<float>(n), 2.f, 3.f);
  return u;
}

// Writes the records 1..kWrites, telling the parent through `ready` when the first one is on disk.
[[noreturn]] void WriteRecords(const std::filesystem::path& folder, int ready) {
  FileManager files(folder);
  for (int n = 1; n <= kWrites; ++n) {
    UserInfo u = WrittenRecord(n);
    --u.saveCount;  // WriteUserInfo raises it
    if (!files.WriteUserInfo(u)) _exit(2);
    if (n == 1 && write(ready, "1", 1) != 1) _exit(3);
  }
  _exit(0);
}

struct WriterRun {
  double seconds;  // from the first record on disk to the end
  bool killed;
};

WriterRun WriteAndKill(const std::filesystem::path& folder, std::chrono::microseconds killAfter, bool kill) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    WriteRecords(folder, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  char byte = 0;
  EXPECT_EQ(read(pipeEnds[0], &byte, 1), 1);
  close(pipeEnds[0]);
  const auto start = std::chrono::steady_clock::now();
  if (kill) {
    std::this_thread::sleep_for(killAfter);
    ::kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!kill) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  return {seconds, WIFSIGNALED(status)};
}

}  // namespace

// A writer killed at a random moment must leave a record that loads and equals one it wrote.
TEST(KilledWriter, LeavesOneOfTheWrittenRecords) {
  // One full run tells how long the writes take here, so that the kills land inside the run.
  const test::TempDir calibration;
  const WriterRun full = WriteAndKill(calibration.path(), {}, false);
  FileManager reader(calibration.path());
  bool isFirst = true;
  EXPECT_EQ(reader.ReadUserInfo(isFirst), WrittenRecord(kWrites));

  // Kills aim at the first part of the run and rounds go on until enough have hit a running
  // writer, so a machine whose load changes after the calibration still gets its kills in.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<long> moment(0, static_cast<long>(full.seconds * 0.6e6));
  constexpr int kKillsWanted = 8;
  int killedMidRun = 0;
  for (int round = 0; round < 40 && killedMidRun < kKillsWanted; ++round) {
    SCOPED_TRACE(round);
    const test::TempDir folder;
    const WriterRun run = WriteAndKill(folder.path(), std::chrono::microseconds(moment(rng)), true);
    killedMidRun += run.killed;
    LogCapture log;
    FileManager files(folder.path());
    const UserInfo left = files.ReadUserInfo(isFirst);
    EXPECT_FALSE(isFirst);
    ASSERT_GE(left.saveCount, 1);
    ASSERT_LE(left.saveCount, kWrites);
    EXPECT_EQ(left, WrittenRecord(left.saveCount));
    EXPECT_FALSE(log.Contains("not a valid record"));
    EXPECT_FALSE(log.Contains("backup"));
  }
  // The kills must have hit running writers, or the test proved nothing.
  EXPECT_GE(killedMidRun, kKillsWanted);
}
