#include "game/screens/LocalizedLabel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenText.h"

namespace holm {

void LocalizedLabel::OnEnable() {
  auto* label = gameObject().GetComponent<ui::Text>();
  if (!label) return;
  if (entry < 0 || entry >= kTextListCount) {
    Log::Once("LocalizedLabel." + gameObject().name, "LocalizedLabel: no text " + std::to_string(entry));
    return;
  }
  label->SetText(ScreenText::Get(static_cast<TextList>(entry)));
}

}  // namespace holm
