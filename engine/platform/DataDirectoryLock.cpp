/*
 * Holds an exclusive flock on a data directory's lock file through one open descriptor, with -1
 * meaning nothing is held. Take gives up any earlier lock first and keeps the new descriptor once
 * the lock is granted. A move hands the descriptor on and leaves -1 behind, so it is closed once.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace holm {

DataDirectoryLock::~DataDirectoryLock() { Release(); }

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
  if (this != &other) {
    Release();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

DataDirectoryLock::Outcome DataDirectoryLock::Take(const std::filesystem::path& directory, std::string* problem) {
  Release();
  const std::filesystem::path file = directory / kFileName;
  // The file stays after the game ends: removing it would let two copies lock two different files.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (problem) *problem = file.string() + ": " + std::strerror(errno);
    return Outcome::Unavailable;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    _fd = fd;
    return Outcome::Taken;
  }
  // Saved before close, which may change errno and so blur a lock held elsewhere with a real
  // failure.
  const int error = errno;
  ::close(fd);
  if (problem) *problem = file.string() + ": " + std::strerror(error);
  return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

void DataDirectoryLock::Release() {
  if (_fd < 0) return;
  ::close(_fd);
  _fd = -1;
}

}  // namespace holm
