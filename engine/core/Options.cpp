/*
 * Runs stored callbacks and logs type mismatches once per key.
 */
#include "engine/core/Options.h"

#include "engine/core/Log.h"

namespace holm {

bool Options::Invoke(const std::string& key) const {
  auto it = _values.find(key);
  if (it == _values.end()) return false;
  auto* f = std::get_if<LambdaFunc>(&it->second);
  // Another type or an empty function gives false; calling an empty std::function would throw.
  if (!f || !*f) return false;
  (*f)();
  return true;
}

void Options::ReportMismatch(const std::string& key) {
  Log::Once("Options type " + key, "Options: \"" + key + "\" holds another type than asked");
}

}  // namespace holm
