#pragma once
// Whole small files in the data directory. A read never blocks and never takes more than it is
// allowed: a pipe, a device or a folder where a file should be is refused, and so is a file over the
// size limit. A write replaces the file so that readers find the old contents or the new, never a
// torn mix, even after a crash or power loss: a temporary file beside it is written, flushed to disk
// and renamed over it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace holm {

class AtomicFile {
 public:
  // A record of the game's state is a few kilobytes; tables (car paths, drives, stores) are larger.
  static constexpr size_t kRecordLimit = size_t{1} << 20;
  static constexpr size_t kTableLimit = size_t{8} << 20;

  struct Contents {
    enum class Status { Read, Missing, Refused, Failed };
    Status status = Status::Missing;
    std::string text;     // when read
    std::string problem;  // otherwise: "<path>: <why>"
    bool read() const { return status == Status::Read; }
    bool exists() const { return status != Status::Missing; }
  };

  static Contents Read(const std::filesystem::path& path, size_t maxBytes);
  // Creates missing parent folders. False, with the reason in `error`, when any step fails (write,
  // flush, close, rename); the old file then stays and no temporary file is left. The flush of the
  // folder comes last and is reported too, although the new content is in place by then.
  static bool Write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);
  // Makes `alias` a second name of the content `existing` holds now, replacing what `alias` named, in
  // one step and without copying; replacing `existing` later leaves `alias` as it is. False where
  // the file system has no hard links. The new name is made durable by the next Write into the
  // same folder.
  static bool Link(const std::filesystem::path& existing, const std::filesystem::path& alias);
  // Renames `path` (whatever it is) to "<name>.corrupt-<UTC time>", with a counter when that name is
  // taken, so that it is kept but no longer read. The new path, or nullopt when it stays where it was.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
  // Removes the temporary files that writers killed mid-write left anywhere under `folder`; the
  // number removed. Only safe while no other writer can be at work there.
  static int RemoveStaleTemporaries(const std::filesystem::path& folder);
  static bool IsTemporaryName(const std::string& fileName);
};

}  // namespace holm
