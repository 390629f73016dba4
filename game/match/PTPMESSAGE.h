#pragma once
// The peer messages of a two-player match: byte 0 is the type.
#include <cstdint>

namespace holm {

enum class PTPMESSAGE : uint8_t {
  GAME_ACCNATION = 0,
  GAME_MAPINDEX = 1,
  GAME_START = 2,
  GAME_CROSSDATA = 3,
  GAME_REMATCH = 4,
  GAME_EXIT = 5,
  PING = 6,
};

}  // namespace holm
