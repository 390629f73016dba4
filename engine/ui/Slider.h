#pragma once
// A value between minValue and maxValue (clamped; rounded when wholeNumbers), shown by stretching
// the fill rectangle and moving the handle along the slider's direction, and set by pressing or
// dragging anywhere on it while interactable.
#include "engine/ui/NamedEnumCodec.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace holm::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline constexpr std::array<EnumName<SliderDirection>, 4> kSliderDirectionNames{{
    {"LeftToRight", SliderDirection::LeftToRight},
    {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop},
    {"TopToBottom", SliderDirection::TopToBottom},
}};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::SliderDirection> : ui::NamedEnumCodec<ui::SliderDirection, ui::kSliderDirectionNames> {};
}  // namespace holm

namespace holm::ui {

class Slider : public Selectable, public IDragHandler {
 public:
  UiEvent<float> onValueChanged;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  static void Describe(ComponentTypeBuilder<Slider>& t);

  float minValue() const { return _minValue; }
  void SetMinValue(float v);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool on);
  SliderDirection direction() const { return _direction; }
  void SetDirection(SliderDirection direction);

  float value() const { return _value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void Start() override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  SliderDirection _direction = SliderDirection::LeftToRight;
};

}  // namespace holm::ui
