/*
 * Turns a pointer click into onClick calls, dropping it while the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace holm::ui {

void Button::Describe(ComponentTypeBuilder<Button>& t) { DescribeSelectable(t); }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace holm::ui
