/*
 * Pointer events only record two flags here; the tint is worked out from them afresh on each
 * Update, so a change in a CanvasGroup or in the interactable flag shows without any notification.
 * Enabling jumps straight to the right tint, and disabling drops the flags and puts the graphic
 * back to white. The codec at the end reads a colour block over the values already present.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace holm::ui {

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled() && CanvasGroup::Resolve(gameObject()).interactable;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
  // Without this, a press held while the widget is disabled could still count once it is enabled
  // again.
  _pointerDown = false;
  _pointerInside = false;
  if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(Vec4(1));
}

void Selectable::Update() { ApplyTint(false); }

Vec4 Selectable::TargetTint() const {
  // Disabled wins over pressed. The multiplier scales alpha too: 0.5 with a multiplier of 2 gives
  // 1.
  const Vec4 state = !IsInteractable() ? colors.disabledColor : isPressed() ? colors.pressedColor : colors.normalColor;
  return state * colors.colorMultiplier;
}

void Selectable::ApplyTint(bool instant) {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  const Vec4 target = TargetTint();
  if (instant || colors.fadeDuration <= 0) {
    _shownTint = target;
  } else {
    // The tint moves in a straight line through RGBA, one unit of distance per fadeDuration. With
    // 0.1 s and a 0.02 s frame the step is 0.2, so white to the default pressed grey, about 0.38
    // apart, takes two frames. The distance <= step test also catches a distance of zero before
    // the division.
    const float step = Time::unscaledDeltaTime() / colors.fadeDuration;
    const Vec4 difference = target - _shownTint;
    const float distance = glm::length(difference);
    _shownTint = distance <= step ? target : _shownTint + difference / distance * step;
  }
  graphic->SetTint(_shownTint);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pointerDown = true;
  // A press implies the pointer is over the widget, so isPressed does not depend on an enter event
  // having come first.
  _pointerInside = true;
}

// Clears the flag even when not interactable, so a release is not missed if the widget was locked
// during the press.
void Selectable::OnPointerUp(PointerEventData&) { _pointerDown = false; }

void Selectable::OnPointerEnter(PointerEventData&) { _pointerInside = true; }

void Selectable::OnPointerExit(PointerEventData&) { _pointerInside = false; }

}  // namespace holm::ui

namespace holm {
bool FieldCodec<ui::ColorBlock>::Read(const nlohmann::json& j, ui::ColorBlock& out, const FieldContext& ctx) {
  if (!j.is_object()) return false;
  // Works on a copy: names left out keep their present values, and a field that fails to read
  // leaves `out` untouched.
  ui::ColorBlock block = out;
  const std::pair<const char*, Vec4*> colours[] = {{"normalColor", &block.normalColor},
                                                   {"highlightedColor", &block.highlightedColor},
                                                   {"pressedColor", &block.pressedColor},
                                                   {"disabledColor", &block.disabledColor}};
  for (const auto& [name, target] : colours)
    if (j.contains(name) && !FieldCodec<Vec4>::Read(j.at(name), *target, ctx)) return false;
  if (j.contains("colorMultiplier") && !FieldCodec<float>::Read(j.at("colorMultiplier"), block.colorMultiplier, ctx))
    return false;
  if (j.contains("fadeDuration") && !FieldCodec<float>::Read(j.at("fadeDuration"), block.fadeDuration, ctx))
    return false;
  out = block;
  return true;
}
}  // namespace holm
