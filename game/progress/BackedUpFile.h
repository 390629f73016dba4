#pragma once
// Whole-file reads and crash-safe replacement of small files. A write goes to a temporary file in the
// same folder, is flushed to the disk and renamed over the old file, whose content is kept beside it
// as "<name>.bak"; so at every moment the file holds either the old or the new content in full.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace holm {

class BackedUpFile {
 public:
  // The whole file, or nullopt with the reason in `error`.
  static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr);
  // Replaces `file` with `text`, keeping its previous content as the backup. Creates missing folders.
  static bool Write(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);
  static std::filesystem::path BackupPath(const std::filesystem::path& file);
  // Renames `file` to "<name>.corrupt-<UTC time>" (with a counter when that exists) so that it is kept
  // but no longer read; the new path, or nullopt when the rename failed.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
};

}  // namespace holm
