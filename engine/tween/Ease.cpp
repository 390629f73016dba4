/*
 * Computes easing curves from one In function per family. Evaluate clamps the time and splits the
 * Ease value into a family and a shape, and Shaped derives Out and InOut by mirroring In.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace holm::Easing {

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Shape { In, Out, InOut };

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each shifted to its own lowest point. For t = 0.5 the second
// applies: 7.5625 * (0.5 - 0.5455)² + 0.75 is about 0.766.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// The In curve of each family. The InOut forms of Back and Elastic overshoot further and ring
// slower than their halves would, as those curves are usually drawn.
float In(Family family, float t, bool forInOut) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      // The power gives about 0.001 at t = 0, so the start is pinned to 0.
      return t <= 0 ? 0.f : std::pow(2.f, 10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Family::Back: {
      const float s = forInOut ? kBackOvershoot * 1.525f : kBackOvershoot;
      return t * t * ((s + 1) * t - s);
    }
    case Family::Elastic: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
      const float period = forInOut ? kElasticPeriod * 1.5f : kElasticPeriod;
      return -std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
    }
    case Family::Bounce:
      return 1 - OutBounce(1 - t);
  }
  return t;
}

float Shaped(Family family, Shape shape, float t) {
  switch (shape) {
    case Shape::In:
      return In(family, t, false);
    case Shape::Out:
      return 1 - In(family, 1 - t, false);
    case Shape::InOut:
      // Each half runs In at double speed and half height: Quad gives 0.125 at t = 0.25 and 0.875
      // at 0.75.
      return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // A NaN or infinite time counts as finished.
  t = std::clamp(std::isfinite(t) ? t : 1.f, 0.f, 1.f);
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // The enumeration lists the families in order, In/Out/InOut each.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  if (index < 0 || ease > Ease::InOutBounce) return t;
  // Family and Shape must keep the order of Ease: OutCubic has index 7, so 7 / 3 = 2 is Cubic and
  // 7 % 3 = 1 is Out.
  return Shaped(static_cast<Family>(index / 3), static_cast<Shape>(index % 3), t);
}

}  // namespace holm::Easing
