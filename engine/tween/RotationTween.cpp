/*
 * Capture fixes both ends of the turn from the getter's value, and At turns a progress into the
 * quaternion that ApplyProgress hands to the setter.
 */
#include "engine/tween/RotationTween.h"

namespace holm {

RotationTween::RotationTween(std::function<Quat()> getter, std::function<void(const Quat&)> setter, const Vec3& euler,
                             float duration, RotateMode mode)
    : PropertyTween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _euler(euler), _mode(mode) {}

void RotationTween::Capture(bool from, bool relative) {
  const Quat current = _getter();
  const Vec3 currentEuler = Math::ToEuler(current);
  if (_mode == RotateMode::LocalAxisAdd || _mode == RotateMode::WorldAxisAdd) {
    // The angles are always an added turn here, so `relative` has no effect. With `from`, the turn
    // shrinks to zero and ends at the current rotation.
    _base = current;
    _startEuler = from ? _euler : Vec3(0);
    _endEuler = from ? Vec3(0) : _euler;
    return;
  }
  const Vec3 given = relative ? currentEuler + _euler : _euler;
  _startEuler = from ? given : currentEuler;
  _endEuler = from ? currentEuler : given;
  _startRotation = from ? Math::Euler(given) : current;
  _endRotation = from ? current : Math::Euler(given);
}

Quat RotationTween::At(float progress) const {
  const Vec3 euler = _startEuler + (_endEuler - _startEuler) * progress;
  switch (_mode) {
    case RotateMode::Fast:
      // Progress 1 returns the stored end itself, free of slerp rounding.
      return progress == 1 ? _endRotation : glm::normalize(glm::slerp(_startRotation, _endRotation, progress));
    case RotateMode::FastBeyond360:
      return Math::Euler(euler);
    case RotateMode::LocalAxisAdd:
      // Multiplying on the right turns about the object's own axes, on the left about the
      // parent's.
      return glm::normalize(_base * Math::Euler(euler));
    case RotateMode::WorldAxisAdd:
      return glm::normalize(Math::Euler(euler) * _base);
  }
  return _endRotation;
}

void RotationTween::ApplyProgress(float progress) { _setter(At(progress)); }

}  // namespace holm
