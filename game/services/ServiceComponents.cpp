#include "game/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdMiddle.h"

namespace holm {

void RegisterServiceComponents() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Add<HouseAdCard>("HouseAdCard");
  registry.Add<HouseAdMiddle>("HouseAdMiddle");
}

}  // namespace holm
