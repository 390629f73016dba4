/*
 * Keeps a number within two limits and mirrors it in the anchors of the fill and the handle.
 * Changes to the value or limits pass through Set, which clamps, redraws and then notifies;
 * pointer input is first turned into a fraction of the travel area and joins the same path.
 * Direction affects only how that fraction maps to the screen, not the value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiProperty.h"

namespace holm::ui {

void Slider::Describe(ComponentTypeBuilder<Slider>& t) {
  DescribeSelectable(t);
  t.Field("fillRect", &Slider::fillRect).Field("handleRect", &Slider::handleRect);
  UiProperty<SliderDirection>(t, "direction", &Slider::direction, &Slider::SetDirection);
  UiProperty<float>(t, "minValue", &Slider::minValue, &Slider::SetMinValue);
  UiProperty<float>(t, "maxValue", &Slider::maxValue, &Slider::SetMaxValue);
  UiProperty<bool>(t, "wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
  // Bound to the setter that does not invoke onValueChanged; the limits and wholeNumbers use
  // setters that do when the value has to move.
  UiProperty<float>(t, "value", &Slider::value, &Slider::SetValueWithoutNotify);
}

int Slider::axis() const {
  return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
  const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
  v = std::clamp(v, low, high);
  // A whole number inside the range when there is one.
  return _wholeNumbers && std::ceil(low) <= std::floor(high)
             ? std::clamp(std::round(v), std::ceil(low), std::floor(high))
             : v;
}

void Slider::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  const float clamped = Clamp(v);
  const bool changed = clamped != _value;
  _value = clamped;
  // Runs even when the value is the same, since a new limit moves the parts: 5 is halfway in 0 to
  // 10 but a quarter of 0 to 20. The event comes last, so listeners see the new value and the
  // moved parts.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (!std::isfinite(v)) return;
  _minValue = v;
  // Puts the old value through the new range: raising the minimum to 3 with the value at 1 gives 3
  // and invokes onValueChanged.
  Set(_value, true);
}

void Slider::SetMaxValue(float v) {
  if (!std::isfinite(v)) return;
  _maxValue = v;
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool on) {
  _wholeNumbers = on;
  Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped limits work: from 10 to 0, a value of 7.5 gives
  // -2.5 / -10 = 0.25.
  if (_maxValue == _minValue) return 0;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
  if (!std::isfinite(t)) return;
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.f, 1.f));
}

// The rectangles are plain fields, so assigning them moves nothing; this places them from the
// current value.
void Slider::Start() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    // The fill spans the whole cross axis. At t = 0.25 it covers 0 to 0.25 along the axis, or 0.75
    // to 1 when reversed.
    Vec2 low(0), high(1);
    if (reversed())
      low[a] = 1 - t;
    else
      high[a] = t;
    if (fill->anchorMin() != low) fill->SetAnchorMin(low);
    if (fill->anchorMax() != high) fill->SetAnchorMax(high);
  }
  if (RectTransform* handle = handleRect.Get()) {
    // Starts from the handle's own anchors so that those across the axis are kept; along it both
    // collapse to one point.
    Vec2 low = handle->anchorMin(), high = handle->anchorMax();
    low[a] = high[a] = reversed() ? 1 - t : t;
    if (handle->anchorMin() != low) handle->SetAnchorMin(low);
    if (handle->anchorMax() != high) handle->SetAnchorMax(high);
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  // The area the handle (else the fill) travels in, else the slider itself.
  const RectTransform* area = nullptr;
  // The parent is measured because anchors are fractions of the parent's rectangle, which keeps
  // the handle under the pointer.
  for (const RectTransform* part : {handleRect.Get(), fillRect.Get()})
    if (!area && part && part->transform().parent())
      area = part->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  Canvas* root = gameObject().GetComponentInParent<Canvas>();
  if (!area || !root) return;
  const Vec2 world = root->rootCanvas()->ScreenToCanvasPoint(eventData.position);
  const Rect rect = area->rect();
  const int a = axis();
  const float extent = a == 0 ? rect.width : rect.height;
  if (extent <= 0) return;
  // Subtracting the rectangle's minimum makes the position independent of the pivot: with a
  // minimum of -50 and an extent of 200, local 0 gives 0.25. A drag past either end stays at that
  // end.
  const float t = std::clamp((area->WorldToLocalPoint(world)[a] - rect.min()[a]) / extent, 0.f, 1.f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace holm::ui
