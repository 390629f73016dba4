/*
 * Makes the count-down and match-making screens known to the component registry under the names
 * their GetViewName returns.
 */
#include "game/match/MatchComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/match/MultiMatchPopup.h"
#include "game/match/MultiStartPopup.h"

namespace holm {

void RegisterMatchComponents() {
  ComponentRegistry::Get().Add<MultiStartPopup>("MultiStartPopup");
  ComponentRegistry::Get().Add<MultiMatchPopup>("MultiMatchPopup");
}

}  // namespace holm
