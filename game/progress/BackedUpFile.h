#pragma once
// Crash-safe replacement of a small file that keeps the content before it as "<name>.bak". Only
// content worth keeping becomes the backup: anything else found in the file's place (a damaged
// record, a folder, a pipe) is moved aside instead, so it can never push a good backup out.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace holm {

class BackedUpFile {
 public:
  // What a file of one kind may hold.
  struct Kind {
    size_t maxBytes;
    bool (*isValid)(std::string_view text);
  };

  // Replaces `file` with `text`; false, with the reason in `error`, when any step fails, and then
  // the file and its backup are as they were (or, when the old file was damaged, kept aside).
  static bool Write(const std::filesystem::path& file, std::string_view text, const Kind& kind, std::string* error);
  static std::filesystem::path BackupPath(const std::filesystem::path& file);

 private:
  static bool KeepAsBackup(const std::filesystem::path& file, const Kind& kind, std::string* error);
  static bool ClearBackupSlot(const std::filesystem::path& backup, std::string* error);
  static bool SetAside(const std::filesystem::path& file, std::string* error);
};

}  // namespace holm
