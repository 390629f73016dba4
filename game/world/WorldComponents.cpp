#include "game/world/WorldComponents.h"

#include "engine/path/PathCreator.h"
#include "game/world/CarPathObject.h"
#include "game/world/CartObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/LaneMObject.h"
#include "game/world/NoticeObject.h"
#include "game/world/NoticePopupGenerateObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/PatrolCarObject.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {

void RegisterWorldComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<CartObject>("CartObject");
  registry.Add<PatrolCarObject>("PatrolCarObject");
  registry.Add<PatrolCar2Object>("PatrolCar2Object");
  registry.Add<LaneMObject>("LaneMObject");
  registry.Add<TrafficLightObject>("TrafficLightObject");
  registry.Add<SpeedLimitObject>("SpeedLimitObject");
  registry.Add<NoticeObject>("NoticeObject");
  registry.Add<NoticePopupGenerateObject>("NoticePopupGenerateObject");
  registry.Add<CarPathObject>("CarPathObject");
  registry.Add<ParkingArea>("ParkingArea");
  registry.Add<GeneratePath>("GeneratePath");
  // The path library has no registration of its own; car paths and the road need its holder.
  registry.Add<PathCreator>("PathCreator");
}

}  // namespace holm
