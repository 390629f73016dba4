#pragma once
#include <cstdint>

namespace holm {

// The road sign a notice shows.
enum class NoticeKind : int32_t { Notice_Left = 0, Notice_Righ = 1, Notice_ParkingArea = 2 };

}  // namespace holm
