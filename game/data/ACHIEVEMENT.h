#pragma once
#include <cstdint>

namespace holm {

// Achievements of the game service. BUYCARn counts cars obtained besides the starting one.
enum class ACHIEVEMENT : int32_t {
  STAGE1 = 0,
  STAGE10 = 1,
  STAGE50 = 2,
  STAGE100 = 3,
  STAGE200 = 4,
  STAGE300 = 5,
  BUYCAR1 = 6,
  BUYCAR5 = 7,
  BUYCAR10 = 8,
  BUYCAR15 = 9,
};

}  // namespace holm
