// A disk that fills up while the player record is written: the write fails, says so, and leaves the
// record before it in place with nothing half-written beside it. A disk is filled two ways: a small
// tmpfs mounted for the test, where this process may mount one, and a limit on the size of the
// files a child process may write, which works everywhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/progress/FileManager.h"
#include "tests/support/TempDir.h"

using namespace holm;
namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A record whose text grows with the number of stages cleared.
UserInfo Record(int stagesCleared, int gold) {
  UserInfo user;
  user.gold = gold;
  user.starList.assign(static_cast<size_t>(stagesCleared), 3);
  return user;
}

struct Attempt {
  bool written;
  std::string log;
};

void ExpectThePreviousRecordKept(const fs::path& dataDir, const std::string& previous, const Attempt& attempt) {
  EXPECT_FALSE(attempt.written);
  EXPECT_NE(attempt.log.find("could not be written"), std::string::npos) << attempt.log;
  EXPECT_EQ(Slurp(dataDir / "Json" / "userInfo.json"), previous);
  for (const auto& entry : fs::recursive_directory_iterator(dataDir))
    EXPECT_FALSE(AtomicFile::IsTemporaryName(entry.path().filename().string())) << entry.path();
  FileManager reader(dataDir);
  bool isFirst = true;
  LogCapture log;
  EXPECT_EQ(reader.ReadUserInfo(isFirst).ToJson(), previous);
  EXPECT_FALSE(log.Contains("not a valid record"));
}

// Writes `record` from a child process whose files may not grow past `limit` bytes.
Attempt WriteWithFileSizeLimit(const fs::path& dataDir, UserInfo record, rlim_t limit) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {true, "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // The limit is there to fail the write, not to end the process.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(3);
    LogCapture log;
    const bool written = FileManager(dataDir).WriteUserInfo(record);
    const std::string lines = Joined(log.Lines());
    if (write(pipeEnds[1], lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) _exit(4);
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  Attempt attempt{false, {}};
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) attempt.log.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status;
  attempt.written = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return attempt;
}

bool WriteProcFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// A tmpfs of `bytes` on `folder`, in a mount namespace of this process's own so that nothing outside
// it sees the mount. False where this process may not make one.
bool MountSmallDisk(const fs::path& folder, size_t bytes) {
  if (unshare(CLONE_NEWNS) != 0) {
    // Without the right to mount, a user namespace of our own may still give it.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string options = "size=" + std::to_string(bytes);
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

void FillDisk(const fs::path& file) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'x');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  close(fd);
}

}  // namespace

TEST(FullDisk, AFileSizeLimitFailsTheWriteAndKeepsThePreviousRecord) {
  struct Case {
    const char* name;
    rlim_t limit;  // against a previous record of about 1 kB and a new one of about 4 kB
  };
  // The backup is written first, so the limit can stop the write at either of its two files.
  const Case cases[] = {{"at the backup", 256}, {"at the record", 2048}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    FileManager files(dir.path());
    UserInfo user = Record(1, 500);
    ASSERT_TRUE(files.WriteUserInfo(user));
    ASSERT_TRUE(files.WriteUserInfo(user));
    const std::string previous = Slurp(dir.path() / "Json" / "userInfo.json");
    ASSERT_LT(previous.size(), 2048u);
    const Attempt attempt = WriteWithFileSizeLimit(dir.path(), Record(1500, 900), c.limit);
    EXPECT_NE(attempt.log.find("File too large"), std::string::npos) << attempt.log;
    ExpectThePreviousRecordKept(dir.path(), previous, attempt);
  }
}

TEST(FullDisk, AFullDiskFailsTheWriteAndKeepsThePreviousRecord) {
  test::TempDir dir;
  const fs::path disk = dir.path() / "disk";
  fs::create_directory(disk);
  if (!MountSmallDisk(disk, 256 * 1024)) GTEST_SKIP() << "no tmpfs can be mounted here";
  {
    FileManager files(disk);
    UserInfo user = Record(1, 500);
    ASSERT_TRUE(files.WriteUserInfo(user));
    ASSERT_TRUE(files.WriteUserInfo(user));
    const std::string previous = Slurp(disk / "Json" / "userInfo.json");
    FillDisk(disk / "filler");
    // The write frees the oldest backup's page; the new record needs more than that.
    LogCapture log;
    UserInfo grown = Record(3000, 900);
    const Attempt attempt{files.WriteUserInfo(grown), Joined(log.Lines())};
    EXPECT_NE(attempt.log.find("No space left on device"), std::string::npos) << attempt.log;
    ExpectThePreviousRecordKept(disk, previous, attempt);
  }
  umount2(disk.c_str(), MNT_DETACH);
}
