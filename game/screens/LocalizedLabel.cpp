/*
 * Writes the text chosen by `entry` on the label beside it, for one label or a whole tree.
 */
#include "game/screens/LocalizedLabel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenText.h"

namespace holm {

void LocalizedLabel::Apply() {
  auto* label = gameObject().GetComponent<ui::Text>();
  if (!label) return;
  // An entry outside the table is logged and the label keeps the text it had.
  if (entry < 0 || entry >= kTextListCount) {
    Log::Once("LocalizedLabel." + gameObject().name, "LocalizedLabel: no text " + std::to_string(entry));
    return;
  }
  label->SetText(ScreenText::Get(static_cast<TextList>(entry)));
}

void LocalizedLabel::RefreshAll(Transform& root) {
  for (LocalizedLabel* label : root.gameObject().GetComponentsInChildren<LocalizedLabel>()) label->Apply();
}

}  // namespace holm
