/*
 * Hands the car path and its follower to the shared component registry, each with a text name.
 */
#include "game/world/TrafficComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/CarPathObject.h"

namespace holm {

void RegisterTrafficComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<CarPathObject>("CarPathObject");
  registry.Add<CarPathFollowObject>("CarPathFollowObject");
}

}  // namespace holm
