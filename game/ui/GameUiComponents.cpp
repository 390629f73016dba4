/*
 * Ties each component type to a name in the shared registry, so it has to run before templates
 * that carry these components are instantiated.
 */
#include "game/ui/GameUiComponents.h"

#include "game/ui/CurvedPosUtil.h"
#include "game/ui/ParticleGenerator.h"
#include "game/ui/TutorialPointerImage.h"
#include "game/ui/UISafearea.h"
#include "game/ui/ViewBase.h"

namespace holm {

void RegisterGameUiComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<ViewBase>("ViewBase");
  registry.Add<ParticleGenerator>("ParticleGenerator");
  registry.Add<UISafearea>("UISafearea");
  registry.Add<CurvedPosUtil>("CurvedPosUtil");
  registry.Add<TutorialPointerImage>("TutorialPointerImage");
}

}  // namespace holm
