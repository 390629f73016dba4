#pragma once
#include <cstdint>

namespace holm {

// What the world counted against the player: each ends the run the same way, and the player is
// told which it was.
enum class RunFault : int32_t { Crash, RedLight, Speeding, FellOff };

}  // namespace holm
