#pragma once
// A text of the text table in the player's language, from the one TextManager.
#include <string>

#include "game/data/TextList.h"

namespace holm {

class ScreenText {
 public:
  static std::string Get(TextList entry);
};

}  // namespace holm
