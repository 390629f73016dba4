#pragma once
// A tween of a float or vector value.
#include <functional>

#include "engine/tween/PropertyTween.h"

namespace holm {

template <typename T>
class ValueTween final : public PropertyTween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& value, float duration)
      : PropertyTween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _value(value) {}

 private:
  void Capture(bool from, bool relative) override {
    const T current = _getter();
    const T given = relative ? current + _value : _value;
    _start = from ? given : current;
    _end = from ? current : given;
  }
  // The end is written exactly, not as start + change.
  void ApplyProgress(float progress) override { _setter(progress == 1 ? _end : _start + (_end - _start) * progress); }

  std::function<T()> _getter;
  std::function<void(const T&)> _setter;
  T _value;
  T _start{};
  T _end{};
};

}  // namespace holm
