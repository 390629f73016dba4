/*
 * Enters the UI component types in the shared ComponentRegistry, each under a string spelled like
 * its class.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace holm::ui {

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  // The string is a separate literal that the compiler does not check against the type, so
  // renaming a class leaves its registered name as it was. A new component type needs its include
  // and a line here.
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Image>("Image");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<ToggleGroup>("ToggleGroup");
  registry.Add<Slider>("Slider");
  registry.Add<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace holm::ui
