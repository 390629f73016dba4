/*
 * Carries out the staged replacement with POSIX calls. Write flushes the new text to a temporary
 * file, lets KeepBackup put the old content under the backup name, and only then renames the new
 * file into place and syncs the folder. The temporary names are fixed, so the same file must not
 * be written by two callers at once.
 */
#include "game/progress/BackedUpFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace holm {

namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return _fd; }
  // Gives up the descriptor before closing it, so the destructor cannot close the same number
  // again. The result matters because some write errors show up only at close.
  bool Close() {
    const int fd = _fd;
    _fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int _fd;
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // A write may take only part of the text: if 4 of 10 bytes go out, the next round sends the
    // remaining 6.
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes `text` to a new file at `path` and flushes it to the disk.
bool WriteDurably(const fs::path& path, std::string_view text, std::string* error) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    SetError(error, path.string() + ": " + ErrnoText());
    return false;
  }
  if (!WriteAll(fd.get(), text) || ::fdatasync(fd.get()) != 0 || !fd.Close()) {
    // The reason is taken before the unlink, which may overwrite errno.
    SetError(error, path.string() + ": " + ErrnoText());
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

// Makes the renames in `folder` durable.
void SyncFolder(const fs::path& folder) {
  // An empty path is the parent of a bare file name, meaning the current folder.
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// The current content of `file` becomes its backup. A hard link costs no copy; where links are not
// supported the content is copied.
bool KeepBackup(const fs::path& file, std::string* error) {
  // link() refuses an existing target, so the backup is built under a staging name; the rename
  // then swaps it in, and the previous backup stays until the new one is complete.
  const fs::path staged = WithSuffix(file, ".bak.tmp");
  ::unlink(staged.c_str());
  // The link shares the old file's data. When Write later renames the new file over `file`, only
  // the name changes hands, so the backup still holds the old content.
  if (::link(file.c_str(), staged.c_str()) != 0) {
    const auto old = BackedUpFile::Read(file, error);
    if (!old || !WriteDurably(staged, *old, error)) return false;
  }
  if (::rename(staged.c_str(), BackedUpFile::BackupPath(file).c_str()) != 0) {
    SetError(error, file.string() + ".bak: " + ErrnoText());
    ::unlink(staged.c_str());
    return false;
  }
  return true;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

std::optional<std::string> BackedUpFile::Read(const fs::path& file, std::string* error) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    SetError(error, file.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetError(error, file.string() + ": " + ErrnoText());
      return std::nullopt;
    }
    // End of file; an empty file therefore gives empty text, not nullopt.
    if (n == 0) return text;
    text.append(buffer, static_cast<size_t>(n));
  }
}

bool BackedUpFile::Write(const fs::path& file, std::string_view text, std::string* error) {
  std::error_code ec;
  // The error code is not checked here: if the folder is missing after this, opening the staged
  // file fails and reports it.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path staged = WithSuffix(file, ".tmp");
  if (!WriteDurably(staged, text, error)) return false;
  struct stat existing {};
  // A first write has nothing to back up. When the backup fails, the write is given up and the
  // current file stays as it was.
  if (::stat(file.c_str(), &existing) == 0 && !KeepBackup(file, error)) {
    ::unlink(staged.c_str());
    return false;
  }
  if (::rename(staged.c_str(), file.c_str()) != 0) {
    SetError(error, file.string() + ": " + ErrnoText());
    ::unlink(staged.c_str());
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

fs::path BackedUpFile::BackupPath(const fs::path& file) { return WithSuffix(file, ".bak"); }

std::optional<fs::path> BackedUpFile::MoveAside(const fs::path& file) {
  const std::string stamp = ".corrupt-" + UtcStamp();
  fs::path aside = WithSuffix(file, stamp);
  std::error_code ec;
  // rename() would silently replace an earlier file kept in the same second, so "-1", "-2" and so
  // on are tried until a name is free.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  if (::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
  SyncFolder(file.parent_path());
  return aside;
}

}  // namespace holm
