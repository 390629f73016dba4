/*
 * Adds MultiStartPopup to the component registry under the name templates use.
 */
#include "game/match/MatchComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/match/MultiStartPopup.h"

namespace holm {

void RegisterMatchComponents() { ComponentRegistry::Get().Add<MultiStartPopup>("MultiStartPopup"); }

}  // namespace holm
