#pragma once
// Base of the widgets a pointer works (buttons, toggles, sliders): the interactable flag, which
// every CanvasGroup above must also allow, and the colour tint of the target graphic for the
// normal, pressed and disabled states, faded over fadeDuration in unscaled time.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace holm::ui {

struct ColorBlock {
  Vec4 normalColor{1};
  Vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

}  // namespace holm::ui

namespace holm {
// An object with any of the ColorBlock's member names.
template <>
struct FieldCodec<ui::ColorBlock> {
  static bool Read(const nlohmann::json& j, ui::ColorBlock& out, const FieldContext& ctx);
  static void Copy(const ui::ColorBlock& s, ui::ColorBlock& d, const CloneMap&) { d = s; }
};
}  // namespace holm

namespace holm::ui {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  // Tinted by the state; the object's own graphic when not set.
  Handle<Graphic> targetGraphic;
  ColorBlock colors;

  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  // Interactable, enabled, and allowed by every CanvasGroup above.
  bool IsInteractable() const;
  // Pressed by a pointer that is still over it.
  bool isPressed() const { return _pointerDown && _pointerInside && IsInteractable(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  template <typename T>
  static void DescribeSelectable(ComponentTypeBuilder<T>& t) {
    t.template Property<bool>(
        "interactable", [](const T& s) { return s.interactable(); }, [](T& s, const bool& v) { s.SetInteractable(v); });
    t.Field("targetGraphic", static_cast<Handle<Graphic> T::*>(&Selectable::targetGraphic));
    t.Field("colors", static_cast<ColorBlock T::*>(&Selectable::colors));
  }

 private:
  Vec4 TargetTint() const;
  void ApplyTint(bool instant);

  bool _interactable = true;
  bool _pointerDown = false;
  bool _pointerInside = false;
  Vec4 _shownTint{1};
};

}  // namespace holm::ui
