// Any bytes as a stage's car-path info: nothing may crash, every value read is a finite number, and
// accepted records survive a write and a read unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FreshDataHome.h"
#include "game/data/CarPathList.h"

using namespace holm;

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto records = CarPathList::Parse(text, "fuzz");
  if (!records) return 0;
  for (const CarPath& path : records->list)
    for (const auto& [road, along] : path.centerDistanceList)
      if (!std::isfinite(road) || !std::isfinite(along)) std::abort();
  const auto again = CarPathList::Parse(records->ToJson(), "fuzz");
  if (!again || !(*again == *records)) std::abort();
  return 0;
}
