/*
 * Looks up a stored callback by key and runs it, reporting whether one ran.
 */
#include "engine/core/Options.h"

namespace holm {

bool Options::Invoke(const std::string& key) const {
  auto it = _values.find(key);
  if (it == _values.end()) return false;
  auto* f = std::get_if<LambdaFunc>(&it->second);
  if (!f || !*f) return false;
  (*f)();
  return true;
}

}  // namespace holm
