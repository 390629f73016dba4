#pragma once
#include <cstdint>

namespace holm {

// Lane of a car path; the offsets from the reference line live with GeneratePath.
enum class LaneType : int32_t { LaneCenter = 0, Lane1 = 1, Lane2 = 2, Lane3 = 3, Lane4 = 4 };

}  // namespace holm
