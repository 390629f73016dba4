#pragma once
#include <cstdint>

namespace holm {

// Phase of one run.
enum class GamePhase : int32_t { GP_INIT = 0, GP_START = 1, GP_PLAYING = 2, GP_GAMEEND = 3 };

}  // namespace holm
