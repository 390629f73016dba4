#pragma once
// A Selectable that calls its onClick listeners when clicked while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace holm::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  static void Describe(ComponentTypeBuilder<Button>& t);
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace holm::ui
