/*
 * Sizes the software rasteriser's thread pool through an environment variable. ChooseForMachine
 * writes the core count from the affinity mask when the variable is unset or empty, and Count
 * reads the variable back.
 */
#include "engine/render/RasteriserThreads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace holm {

namespace {
constexpr const char* kVariable = "LP_NUM_THREADS";
}  // namespace

int RasteriserThreads::UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return std::max(CPU_COUNT(&set), 1);
}

void RasteriserThreads::ChooseForMachine() {
  const char* set = std::getenv(kVariable);
  if (set && *set) return;
  setenv(kVariable, std::to_string(UsableCores()).c_str(), 1);
}

int RasteriserThreads::Count() {
  if (const char* set = std::getenv(kVariable)) {
    char* end = nullptr;
    const long value = std::strtol(set, &end, 10);
    // The number must reach the end of the text: "4" gives 4, while "4x" and "-1" fall through to
    // the core count.
    if (end != set && *end == '\0' && value >= 0) return static_cast<int>(value);
  }
  return UsableCores();
}

}  // namespace holm
