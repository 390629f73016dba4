/*
 * Writes the contents to a temporary file, flushes it, renames it over the target and then flushes
 * the folder. The order matters, because a rename before the flush could leave the new name on
 * unwritten data after a crash.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace holm {

namespace {

// A single write may take only part of the data or be interrupted by a signal, so it loops until
// nothing is left.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename itself lives in the folder's entry list, which needs its own flush.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code error;
  // The error is not checked here, since a missing folder makes mkostemp fail and that is logged.
  std::filesystem::create_directories(folder, error);

  // Placed beside the target because rename cannot cross file systems. mkostemp replaces the X
  // characters in this string with the real name.
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // Saved before close can overwrite it, for the log message below.
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(written && closed ? errno : savedErrno));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace holm
