/*
 * Fills the shared component registry with the world's object types, each under a text name, then
 * calls the functions that register the traffic, rule and parking groups.
 */
#include "game/world/WorldComponents.h"

#include "engine/path/PathCreator.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/BillboardObject.h"
#include "game/world/CartObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/GhostObject.h"
#include "game/world/HighwayCarGenerator.h"
#include "game/world/HitObject.h"
#include "game/world/ItemObject.h"
#include "game/world/NoticePopupGenerateObject.h"
#include "game/world/ParkingComponents.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/PatrolCar2SubObject.h"
#include "game/world/PatrolCarObject.h"
#include "game/world/RuleComponents.h"
#include "game/world/TrafficComponents.h"

namespace holm {

void RegisterWorldComponents() {
  auto& registry = ComponentRegistry::Get();
  // The name is a literal separate from the type, so renaming a class does not change the name it
  // is registered under; both have to be edited together if they are to stay equal.
  registry.Add<CartObject>("CartObject");
  registry.Add<GhostObject>("GhostObject");
  registry.Add<PatrolCarObject>("PatrolCarObject");
  registry.Add<PatrolCar2Object>("PatrolCar2Object");
  registry.Add<PatrolCar2SubObject>("PatrolCar2SubObject");
  registry.Add<HighwayCarGenerator>("HighwayCarGenerator");
  registry.Add<NoticePopupGenerateObject>("NoticePopupGenerateObject");
  registry.Add<ItemObject>("ItemObject");
  registry.Add<HitObject>("HitObject");
  registry.Add<BillboardObject>("BillboardObject");
  registry.Add<GeneratePath>("GeneratePath");
  // The road's reference path and every car path are held by the path library's component.
  registry.Add<PathCreator>("PathCreator");
  // Only the declarations of these three functions are needed here, so the component headers
  // behind them stay out of this file's includes.
  RegisterTrafficComponents();
  RegisterRuleComponents();
  RegisterParkingComponents();
}

}  // namespace holm
