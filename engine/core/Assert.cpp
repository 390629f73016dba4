/*
 * Logs the broken rule and flushes before aborting, since abort would not write out buffered
 * lines.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace holm {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  Log::Error("Broken rule at {}:{}: {} ({})", file, line, message, condition);
  Log::Logger().flush();
  std::abort();
}

}  // namespace holm
