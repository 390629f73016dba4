/*
 * Turns a picture's web address into a path inside the cache folder by filtering its last segment
 * down to a plain file name.
 */
#include "game/services/IconCache.h"

#include <cctype>

namespace holm {

std::optional<std::string> IconCache::SafeName(const std::string& url) {
  // Query and fragment go first, as they may hold slashes: "a/cat.png?p=x/y" gives "cat.png".
  std::string segment = url.substr(0, url.find_first_of("?#"));
  segment = segment.substr(segment.find_last_of('/') == std::string::npos ? 0 : segment.find_last_of('/') + 1);
  std::string name;
  for (unsigned char c : segment)
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') name.push_back(static_cast<char>(c));
  // The cut comes before the leading dots are stripped, since it can itself leave a dot at the
  // front.
  if (name.size() > kMaxNameLength) name = name.substr(name.size() - kMaxNameLength);  // keeps the extension
  while (!name.empty() && name.front() == '.') name.erase(0, 1);
  if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
  return name;
}

std::optional<std::filesystem::path> IconCache::PathFor(const std::string& url) const {
  const std::optional<std::string> name = SafeName(url);
  if (!name) return std::nullopt;
  return _folder / *name;
}

}  // namespace holm
