/*
 * Ties four script classes to the names under which templates refer to them, so a name changed
 * here must change in those templates too.
 */
#include "game/shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shell/IntroScene.h"
#include "game/shell/IntroView.h"
#include "game/shell/MainScene.h"
#include "game/shell/StageEntry.h"

namespace holm {

void RegisterShellComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<IntroScene>("IntroScene");
  registry.Add<IntroView>("IntroView");
  registry.Add<MainScene>("MainScene");
  registry.Add<StageEntry>("StageEntry");
}

}  // namespace holm
