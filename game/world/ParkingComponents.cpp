/*
 * Enters eight component types in the one shared ComponentRegistry, each under a string equal to
 * its class name.
 */
#include "game/world/ParkingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/ArrowObject.h"
#include "game/world/GoalObject.h"
#include "game/world/NoticeObject.h"
#include "game/world/OutAreaObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/ParkingCue.h"
#include "game/world/ParkingGateZone.h"
#include "game/world/TutorialTargetObject.h"

namespace holm {

void RegisterParkingComponents() {
  auto& registry = ComponentRegistry::Get();
  // The string is a literal of its own, so renaming the class does not change the name it is
  // registered under.
  registry.Add<GoalObject>("GoalObject");
  registry.Add<ParkingArea>("ParkingArea");
  registry.Add<ParkingCue>("ParkingCue");
  registry.Add<ParkingGateZone>("ParkingGateZone");
  registry.Add<ArrowObject>("ArrowObject");
  registry.Add<OutAreaObject>("OutAreaObject");
  registry.Add<NoticeObject>("NoticeObject");
  registry.Add<TutorialTargetObject>("TutorialTargetObject");
}

}  // namespace holm
