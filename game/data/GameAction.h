#pragma once
#include <cstdint>

namespace holm {

// Requests handled by the run controller.
enum class GameAction : int32_t {
  GA_PAUSE = 0,
  GA_ITEMUSE = 1,
  GA_GAMECLEAR = 2,
  GA_RETRY = 3,
  GA_NEXT = 4,
  GA_CONTINUE = 5,
  GA_EXIT = 6,
  GA_SCENECHANGE = 7,
  GA_SELFDISCONNECT = 8,
  GA_ENEMYDISCONNECT = 9,
};

}  // namespace holm
