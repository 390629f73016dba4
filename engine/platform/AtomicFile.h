#pragma once
// Replaces a file so that readers find the old contents or the new, never a torn mix, even after a
// crash or power loss: a temporary file beside it is written, flushed to disk and renamed over it.
#include <filesystem>
#include <string_view>

namespace holm {

class AtomicFile {
 public:
  // Creates missing parent folders. False (with a log line) when anything fails; the old file stays.
  static bool Write(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace holm
