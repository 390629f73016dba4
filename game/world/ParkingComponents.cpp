#include "game/world/ParkingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/NoticeObject.h"
#include "game/world/ParkingArea.h"

namespace holm {

void RegisterParkingComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<ParkingArea>("ParkingArea");
  registry.Add<NoticeObject>("NoticeObject");
}

}  // namespace holm
