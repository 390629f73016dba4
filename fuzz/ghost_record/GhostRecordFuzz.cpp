// Any bytes as a ghost drive: nothing may crash, every value read is finite and in range, merging
// it into a drive never grows that drive past a run's length, and a record survives its own form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FreshDataHome.h"
#include "game/data/RecordCar.h"

using namespace holm;

namespace {
const holm::fuzz::FreshDataHome dataHome;

void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto record = RecordCar::Decode(text);
  if (!record) return 0;
  for (const auto* list : {&record->listPosition, &record->listEulerAngles}) {
    Check(list->size() <= static_cast<size_t>(RecordCar::kMaxSamples));
    for (const Vec3& v : *list) Check(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  }
  RecordCar ghost;
  ghost.SetData(Vec3(0), Vec3(0), 0);
  ghost.SetData(record->listPosition, record->listEulerAngles, record->length);
  Check(ghost.listPosition.size() <= static_cast<size_t>(RecordCar::kMaxSamples));
  Check(ghost.listEulerAngles.size() <= static_cast<size_t>(RecordCar::kMaxSamples));
  Check(RecordCar::Decode(record->Encode(false)).has_value());
  return 0;
}
