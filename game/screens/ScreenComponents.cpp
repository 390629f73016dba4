#include "game/screens/ScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/LoadingPopup.h"

namespace holm {

void RegisterScreenComponents() { ComponentRegistry::Get().Add<LoadingPopup>("LoadingPopup"); }

}  // namespace holm
