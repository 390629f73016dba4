/*
 * Adds the player car's controller to the component registry under its class name.
 */
#include "game/vehicle/car/CarComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/vehicle/car/PlayerController.h"

namespace holm {

void RegisterCarComponents() { ComponentRegistry::Get().Add<PlayerController>("PlayerController"); }

}  // namespace holm
