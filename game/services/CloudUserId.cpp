/*
 * Filters an id byte by byte and lowers its case, so "Ann.B-1" becomes "annb-1".
 */
#include "game/services/CloudUserId.h"

#include <cctype>

namespace holm {

std::string CloudUserId::Sanitized(const std::string& id) {
  std::string out;
  for (unsigned char c : id) {
    if (out.size() == kMaxLength) break;
    if (std::isalnum(c) || c == '-' || c == '_') out.push_back(static_cast<char>(std::tolower(c)));
  }
  return out;
}

}  // namespace holm
