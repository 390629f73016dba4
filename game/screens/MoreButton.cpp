/*
 * Connects the button on its own object to OnClick, which plays the press feedback first and then
 * branches on buttonType.
 */
#include "game/screens/MoreButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/data/GameMode.h"
#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/ClickBinding.h"

namespace holm {

void MoreButton::Awake() { BindClick(gameObject().GetComponent<ui::Button>(), *this, &MoreButton::OnClick); }

void MoreButton::OnClick() {
  MyUtils::PlayClickAction(&transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  switch (static_cast<MOREBUTTON_TYPE>(buttonType)) {
    case MOREBUTTON_TYPE::GAME:
      // An empty strPackage leaves the press with its animation and sound only.
      if (!strPackage.empty()) AdaptManager::Instance()->SendReview(strPackage);
      return;
    case MOREBUTTON_TYPE::MORE:
      return AdaptManager::Instance()->SendMoreGame();
    case MOREBUTTON_TYPE::START:
      return SceneLoader::Instance()->SceneLoad(ScenePaths::Main, 0, GameMode::GM_STAGE, false);
  }
  // Each case above returns, so this line is reached only when the plain int buttonType matches no
  // MOREBUTTON_TYPE value.
  Log::Once("MoreButton.type", "MoreButton: no button type " + std::to_string(buttonType));
}

}  // namespace holm
