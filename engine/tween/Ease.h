#pragma once
// Easing curves: a tween's progress (0 at its start, 1 at its end) as a function of its time fraction.
// Every family comes as In (slow start), Out (slow end) and InOut (both); Back and Elastic overshoot.

namespace holm {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

namespace Easing {

// The tweens' default.
constexpr Ease kDefault = Ease::OutQuad;

// Progress at time fraction `t` (clamped to [0, 1]); exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace Easing
}  // namespace holm
