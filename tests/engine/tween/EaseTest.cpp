/*
 * Checks the easing curves against values worked out separately and against the rules they share.
 * Known points pin down the shape of each curve; the other tests run over tables of curves and
 * check the ends, the symmetry within a family, and the range and direction of travel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace holm;

namespace {

constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// Families as (In, Out, InOut).
constexpr Ease kFamilies[][3] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, KnownPointsOfEachFamily) {
  struct Case {
    Ease ease;
    float t;
    double expected;  // from the curves' closed forms
  };
  // The back curves' expected values are built from these; the in-out form uses the larger s2, so
  // it is not simply two halves of the plain ones.
  const double s = 1.70158, s2 = 1.70158 * 1.525;
  // Most in-out points are half the In value at twice the time: InOutQuad at 0.25 is 0.5 * 0.5 / 2
  // = 0.125. Out values mirror In: OutQuad at 0.125 is 1 - 0.875 * 0.875 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3},
      {Ease::InSine, 0.5f, 1 - std::cos(M_PI / 4)},
      {Ease::OutSine, 0.5f, std::sin(M_PI / 4)},
      {Ease::InOutSine, 0.25f, (1 - std::cos(M_PI / 4)) / 2},
      {Ease::InQuad, 0.5f, 0.25},
      {Ease::OutQuad, 0.5f, 0.75},
      {Ease::OutQuad, 0.125f, 0.234375},
      {Ease::InOutQuad, 0.25f, 0.125},
      {Ease::InOutQuad, 0.75f, 0.875},
      {Ease::InCubic, 0.5f, 0.125},
      {Ease::OutCubic, 0.5f, 0.875},
      {Ease::InOutCubic, 0.25f, 0.0625},
      {Ease::InQuart, 0.5f, 0.0625},
      {Ease::OutQuart, 0.5f, 0.9375},
      {Ease::InQuint, 0.5f, 0.03125},
      {Ease::InExpo, 0.5f, 0.03125},
      {Ease::OutExpo, 0.5f, 0.96875},
      {Ease::InOutExpo, 0.25f, 0.015625},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
      {Ease::InBack, 0.5f, 0.25 * ((s + 1) * 0.5 - s)},
      {Ease::OutBack, 0.5f, 1 - 0.25 * ((s + 1) * 0.5 - s)},
      {Ease::InOutBack, 0.25f, 0.25 * ((s2 + 1) * 0.5 - s2) / 2},
      {Ease::OutElastic, 0.1f, 1.25},
      {Ease::OutElastic, 0.5f, 1.015625},
      {Ease::InElastic, 0.5f, -0.015625},
      {Ease::OutBounce, 0.2f, 0.3025},
      {Ease::OutBounce, 0.5f, 0.765625},
      {Ease::InBounce, 0.5f, 0.234375},
      {Ease::InOutBounce, 0.25f, 0.1171875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5);
  }
}

// The ends are compared exactly, not within a tolerance, so that an animation lands on its end
// value without a remainder. Time outside 0 to 1 is clamped, and NaN counts as finished.
TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Easing::Evaluate(ease, 0), 0.f);
    EXPECT_EQ(Easing::Evaluate(ease, 1), 1.f);
    EXPECT_EQ(Easing::Evaluate(ease, -2), 0.f);
    EXPECT_EQ(Easing::Evaluate(ease, 3), 1.f);
    EXPECT_EQ(Easing::Evaluate(ease, NAN), 1.f);
  }
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
  for (const auto& family : kFamilies) {
    SCOPED_TRACE(static_cast<int>(family[0]));
    // Samples 0.05, 0.15 and so on up to 0.95, which pair up under 1 - t and stay clear of the
    // ends.
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(Easing::Evaluate(family[1], t), 1 - Easing::Evaluate(family[0], 1 - t), 1e-5);
      EXPECT_NEAR(Easing::Evaluate(family[2], t) + Easing::Evaluate(family[2], 1 - t), 1, 1e-5);
    }
  }
}

TEST(Ease, CurvesWithoutOvershootStayInRangeAndAllButBouncesNeverFall) {
  for (Ease ease : kAll) {
    // Back and elastic curves leave the range by design. This test and the one for bounces rely on
    // the enum's order: back and elastic values lie next to each other, and the bounces come after
    // them.
    if (ease >= Ease::InBack && ease <= Ease::InOutElastic) continue;
    SCOPED_TRACE(static_cast<int>(ease));
    const bool bounces = ease >= Ease::InBounce;
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
      const float v = Easing::Evaluate(ease, i / 100.f);
      EXPECT_GE(v, 0.f);
      EXPECT_LE(v, 1.f);
      // A bounce drops back between its hits, so only its range is checked.
      if (!bounces) {
        EXPECT_GE(v, previous);
      }
      previous = v;
    }
  }
}

}  // namespace
