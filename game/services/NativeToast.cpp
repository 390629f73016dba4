/*
 * Creates a view from a named template, fills in its text and destroys it when its time runs out.
 */
#include "game/services/NativeToast.h"

#include "engine/core/Time.h"

namespace holm {

NativeToast* NativeToast::Pop(const std::string& viewName, const std::string& text, float seconds) {
  auto* toast = dynamic_cast<NativeToast*>(ViewBase::Create(viewName));
  if (!toast) return nullptr;
  toast->_secondsLeft = seconds;
  if (ui::Text* label = FindChildComponent<ui::Text>(&toast->transform(), "lblText")) label->SetText(text);
  return toast;
}

void NativeToast::Update() {
  // Not above zero means no countdown: such a view stays until someone else removes it.
  if (_secondsLeft <= 0) return;
  _secondsLeft -= Time::unscaledDeltaTime();
  if (_secondsLeft <= 0) holm::Destroy(&gameObject());
}

}  // namespace holm
