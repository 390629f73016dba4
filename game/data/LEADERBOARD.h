#pragma once
#include <cstdint>

namespace holm {

// Leaderboards of the game service: total stars, two-player wins, challenge score.
enum class LEADERBOARD : int32_t { STAR = 0, MULTI = 1, CHALLENGE = 2 };

}  // namespace holm
