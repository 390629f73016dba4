#pragma once
// A text of the table in the player's language, for the run's HUD and dialogs.
#include <string>

#include "game/data/TextList.h"

namespace holm {

std::string RunText(TextList entry);

}  // namespace holm
