#pragma once
// A text of the text table in the player's language, read afresh each time so that a language
// chosen since the last screen applies.
#include <string>

#include "game/data/TextList.h"

namespace holm {

class ScreenText {
 public:
  static std::string Get(TextList entry);
};

}  // namespace holm
