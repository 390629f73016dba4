#pragma once
// Where the catalogue's pictures are kept: one folder in the data directory, each file named after
// the last segment of its address. Names come from outside, so only letters, digits, '.', '-' and
// '_' are kept, ".." and leading dots are refused and names are cut to length: a file never lands
// outside the folder.
#include <filesystem>
#include <optional>
#include <string>

namespace holm {

class IconCache {
 public:
  static constexpr size_t kMaxNameLength = 96;

  explicit IconCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The local file for `url` (already with its extension); nullopt when no safe name is left.
  std::optional<std::filesystem::path> PathFor(const std::string& url) const;
  static std::optional<std::string> SafeName(const std::string& url);
  const std::filesystem::path& folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
};

}  // namespace holm
