/*
 * Adds the service views to the shared component registry, each under a string equal to its class
 * name.
 */
#include "game/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/GameServicePopup.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdMiddle.h"
#include "game/services/NativeToast.h"
#include "game/services/ProfilePopup.h"
#include "game/services/StoreConfirmPopup.h"

namespace holm {

void RegisterServiceComponents() {
  // Held by reference, so the types are added to the registry itself and not to a copy.
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Add<GameServicePopup>("GameServicePopup");
  registry.Add<HouseAdCard>("HouseAdCard");
  registry.Add<HouseAdMiddle>("HouseAdMiddle");
  registry.Add<NativeToast>("NativeToast");
  registry.Add<ProfilePopup>("ProfilePopup");
  registry.Add<StoreConfirmPopup>("StoreConfirmPopup");
}

}  // namespace holm
