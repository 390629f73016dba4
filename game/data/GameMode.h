#pragma once
#include <cstdint>

namespace holm {

// Kind of run.
enum class GameMode : int32_t { GM_STAGE = 0, GM_CHALLENGE = 1, GM_MULTI = 2 };

}  // namespace holm
