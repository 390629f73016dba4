#pragma once
// One game per data directory: an advisory lock on a file in it, held while the game runs. Two
// copies writing one directory would overwrite each other's progress. The lock belongs to the open
// file, so a game that is killed never leaves it taken.
#include <filesystem>
#include <string>

namespace holm {

class DataDirectoryLock {
 public:
  enum class Outcome { Taken, HeldElsewhere, Unavailable };
  static constexpr const char* kFileName = "instance.lock";

  DataDirectoryLock() = default;
  ~DataDirectoryLock();
  DataDirectoryLock(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  // Takes the lock of `directory` without waiting. Unavailable (with the reason in `problem`) when
  // the lock file cannot be opened at all, as on a read-only folder.
  Outcome Take(const std::filesystem::path& directory, std::string* problem = nullptr);
  void Release();
  bool held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace holm
