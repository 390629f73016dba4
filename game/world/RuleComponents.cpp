#include "game/world/RuleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/LaneMObject.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {

void RegisterRuleComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<LaneMObject>("LaneMObject");
  registry.Add<TrafficLightObject>("TrafficLightObject");
  registry.Add<SpeedLimitObject>("SpeedLimitObject");
}

}  // namespace holm
