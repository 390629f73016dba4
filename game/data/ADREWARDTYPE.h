#pragma once
#include <cstdint>

namespace holm {

// What a rewarded advert pays for.
enum class ADREWARDTYPE : int32_t { GOLD = 0, UPGRADE = 1, BUYCAR = 2, CONTINUE = 3 };

}  // namespace holm
