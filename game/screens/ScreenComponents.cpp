/*
 * Fills the shared component registry with four screen types, each under a string equal to its
 * class name. Another screen needs its include and its own line here.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/GameResultPopup.h"
#include "game/screens/LoadingPopup.h"
#include "game/screens/NoticePopup.h"
#include "game/screens/TutorialPointerImage.h"

namespace holm {

void RegisterScreenComponents() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Add<GameResultPopup>("GameResultPopup");
  registry.Add<LoadingPopup>("LoadingPopup");
  registry.Add<NoticePopup>("NoticePopup");
  registry.Add<TutorialPointerImage>("TutorialPointerImage");
}

}  // namespace holm
