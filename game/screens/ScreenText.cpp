/*
 * Forwards a text entry to TextManager, keeping no text itself.
 */
#include "game/screens/ScreenText.h"

#include "game/data/TextManager.h"

namespace holm {

std::string ScreenText::Get(TextList entry) { return TextManager::Text(entry); }

}  // namespace holm
