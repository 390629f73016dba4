#include "game/stage/RunText.h"

#include "game/data/TextManager.h"

namespace holm {

std::string RunText(TextList entry) { return TextManager::Text(entry); }

}  // namespace holm
