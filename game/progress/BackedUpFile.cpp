#include "game/progress/BackedUpFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace holm {

namespace fs = std::filesystem;

bool BackedUpFile::Write(const fs::path& file, std::string_view text, const Kind& kind, std::string* error) {
  return KeepAsBackup(file, kind, error) && AtomicFile::Write(file, text, error);
}

fs::path BackedUpFile::BackupPath(const fs::path& file) {
  fs::path backup = file;
  backup += ".bak";
  return backup;
}

// The backup is in place before the file is replaced, so at every moment the file holds the old
// content or the new, and the backup a valid old one. A hard link costs no copy and no flush of its
// own; where links are not supported the content is copied.
bool BackedUpFile::KeepAsBackup(const fs::path& file, const Kind& kind, std::string* error) {
  const AtomicFile::Contents current = AtomicFile::Read(file, kind.maxBytes);
  if (!current.exists()) return true;
  if (!current.read() || !kind.isValid(current.text)) return SetAside(file, error);
  const fs::path backup = BackupPath(file);
  return ClearBackupSlot(backup, error) &&
         (AtomicFile::Link(file, backup) || AtomicFile::Write(backup, current.text, error));
}

// A folder where the backup goes would make every rename onto it fail.
bool BackedUpFile::ClearBackupSlot(const fs::path& backup, std::string* error) {
  std::error_code ignored;
  return !fs::is_directory(fs::symlink_status(backup, ignored)) || SetAside(backup, error);
}

bool BackedUpFile::SetAside(const fs::path& file, std::string* error) {
  if (const auto aside = AtomicFile::MoveAside(file)) {
    Log::Warn("{} did not hold a valid copy; it is kept as {}", file.string(), aside->filename().string());
    return true;
  }
  if (error) *error = file.string() + ": does not hold a valid copy and cannot be moved aside: " + std::strerror(errno);
  return false;
}

}  // namespace holm
