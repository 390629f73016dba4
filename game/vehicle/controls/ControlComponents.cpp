/*
 * Adds the wheel, gear lever and pedal classes to the one shared ComponentRegistry, each under a
 * string key that matches its class name exactly.
 */
#include "game/vehicle/controls/ControlComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/vehicle/controls/BreakAccelButton.h"
#include "game/vehicle/controls/GearButton.h"
#include "game/vehicle/controls/HandleButton.h"

namespace holm {

void RegisterControlComponents() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Add<HandleButton>("HandleButton");
  registry.Add<GearButton>("GearButton");
  registry.Add<BreakAccelButton>("BreakAccelButton");
}

}  // namespace holm
