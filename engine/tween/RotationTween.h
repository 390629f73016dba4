#pragma once
// A tween of a rotation given as Euler degrees.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"

namespace holm {

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // each Euler angle runs from its start to its end value, whole turns included
  LocalAxisAdd,   // turns by the given angles about the object's own axes
  WorldAxisAdd,   // turns by the given angles about the parent's (or world) axes
};

class RotationTween final : public PropertyTween {
 public:
  RotationTween(std::function<Quat()> getter, std::function<void(const Quat&)> setter, const Vec3& euler,
                float duration, RotateMode mode);

 private:
  void Capture(bool from, bool relative) override;
  void ApplyProgress(float progress) override;
  Quat At(float progress) const;

  std::function<Quat()> _getter;
  std::function<void(const Quat&)> _setter;
  Vec3 _euler;
  RotateMode _mode;
  Quat _base{1, 0, 0, 0};  // the rotation the axis-add modes turn from
  Quat _startRotation{1, 0, 0, 0}, _endRotation{1, 0, 0, 0};
  Vec3 _startEuler{0}, _endEuler{0};
};

}  // namespace holm
