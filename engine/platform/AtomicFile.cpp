#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

namespace holm {

namespace {

namespace fs = std::filesystem;

// The marker every temporary name carries, followed by mkstemp's six characters.
constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr size_t kUniqueLength = 6;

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
  // A failed close can be the first report of a failed write.
  bool Close() {
    const int fd = _fd;
    _fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int _fd;
};

std::string Reason(const fs::path& path, int error) { return path.string() + ": " + std::strerror(error); }

bool Fail(std::string* error, const fs::path& path, int errorNumber) {
  if (error) *error = Reason(path, errorNumber);
  return false;
}

AtomicFile::Contents Unread(AtomicFile::Contents::Status status, std::string problem) {
  AtomicFile::Contents contents;
  contents.status = status;
  contents.problem = std::move(problem);
  return contents;
}

// 0 or the error number of the failed write.
int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

// 0 or the error number of the failed read; stops once more than `maxBytes` are in `text`.
int ReadAll(int fd, size_t maxBytes, std::string& text) {
  char buffer[16384];
  while (text.size() <= maxBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    text.append(buffer, static_cast<size_t>(n));
  }
  return 0;
}

// The rename lives in the folder's entry list, which needs its own flush. A file system without
// folder flushes (EINVAL) has nothing more to do.
int SyncFolder(const fs::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

// A name beside `target` that mkstemp could have made.
std::string TemporaryName(const fs::path& target) {
  static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kCharacters.size() - 1);
  std::string name = target.string() + std::string(kTemporaryMarker);
  for (size_t i = 0; i < kUniqueLength; ++i) name += kCharacters[pick(random)];
  return name;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames without replacing what is already at `to`; EEXIST when something is.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // The file system cannot refuse for us.
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

AtomicFile::Contents AtomicFile::Read(const fs::path& path, size_t maxBytes) {
  // Non-blocking, so that a pipe where the file should be cannot hold the reader up.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0)
    return Unread(errno == ENOENT ? Contents::Status::Missing : Contents::Status::Failed, Reason(path, errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Unread(Contents::Status::Failed, Reason(path, errno));
  if (!S_ISREG(info.st_mode)) return Unread(Contents::Status::Refused, path.string() + ": is not a regular file");
  const std::string tooLarge = path.string() + ": is larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) return Unread(Contents::Status::Refused, tooLarge);
  Contents contents;
  if (const int error = ReadAll(fd.get(), maxBytes, contents.text); error != 0)
    return Unread(Contents::Status::Failed, Reason(path, error));
  // The file may have grown since it was measured.
  if (contents.text.size() > maxBytes) return Unread(Contents::Status::Refused, tooLarge);
  contents.status = Contents::Status::Read;
  return contents;
}

bool AtomicFile::Write(const fs::path& path, std::string_view contents, std::string* error) {
  const fs::path folder = FolderOf(path);
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  // A name of its own, so that two writers of one file never share a half-written temporary file.
  std::string temporary = path.string() + std::string(kTemporaryMarker) + std::string(kUniqueLength, 'X');
  Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return Fail(error, path, errno);
  int failure = WriteAll(fd.get(), contents);
  if (failure == 0 && ::fdatasync(fd.get()) != 0) failure = errno;
  if (!fd.Close() && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return Fail(error, path, failure);
  }
  if (const int folderFailure = SyncFolder(folder); folderFailure != 0) return Fail(error, folder, folderFailure);
  return true;
}

bool AtomicFile::Link(const fs::path& existing, const fs::path& alias) {
  std::string staged = TemporaryName(alias);
  while (::link(existing.c_str(), staged.c_str()) != 0) {
    if (errno != EEXIST) return false;
    staged = TemporaryName(alias);
  }
  if (::rename(staged.c_str(), alias.c_str()) == 0) return true;
  ::unlink(staged.c_str());
  return false;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& path) {
  const std::string stamp = ".corrupt-" + UtcStamp();
  for (int n = 0;; ++n) {
    fs::path aside = path;
    aside += n == 0 ? stamp : stamp + "-" + std::to_string(n);
    if (RenameNoReplace(path, aside)) {
      SyncFolder(FolderOf(path));
      return aside;
    }
    if (errno != EEXIST) return std::nullopt;
  }
}

bool AtomicFile::IsTemporaryName(const std::string& fileName) {
  const size_t marker = fileName.rfind(kTemporaryMarker);
  if (marker == std::string::npos || marker == 0) return false;
  const size_t unique = marker + kTemporaryMarker.size();
  if (fileName.size() - unique != kUniqueLength) return false;
  for (size_t i = unique; i < fileName.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
  return true;
}

int AtomicFile::RemoveStaleTemporaries(const fs::path& folder) {
  std::error_code error;
  int removed = 0;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && !it->is_symlink(kind) && IsTemporaryName(it->path().filename().string()) &&
        fs::remove(it->path(), kind))
      ++removed;
  }
  return removed;
}

}  // namespace holm
