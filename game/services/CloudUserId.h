#pragma once
// Cloud user ids become a path segment or a URL segment: only letters, digits, '-' and '_' are
// kept, at most 64 of them. An id with none left is refused.
#include <string>

namespace holm {

class CloudUserId {
 public:
  static constexpr size_t kMaxLength = 64;
  // Empty when nothing usable is left.
  static std::string Sanitized(const std::string& id);
};

}  // namespace holm
