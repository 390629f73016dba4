/*
 * Hands the lane, light, speed limit, crossing and gate types to the shared component registry,
 * each with a text name.
 */
#include "game/world/RuleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/CrossObject.h"
#include "game/world/GateObject.h"
#include "game/world/LaneMObject.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/SpeedLimitSubOjbect.h"
#include "game/world/TrafficLightObject.h"
#include "game/world/TrafficLightSubObject.h"

namespace holm {

void RegisterRuleComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<LaneMObject>("LaneMObject");
  registry.Add<TrafficLightObject>("TrafficLightObject");
  registry.Add<TrafficLightSubObject>("TrafficLightSubObject");
  registry.Add<SpeedLimitObject>("SpeedLimitObject");
  // The unusual spelling is the same in the class and in the text; the registry receives the text
  // exactly as written here.
  registry.Add<SpeedLimitSubOjbect>("SpeedLimitSubOjbect");
  registry.Add<CrossObject>("CrossObject");
  registry.Add<GateObject>("GateObject");
}

}  // namespace holm
