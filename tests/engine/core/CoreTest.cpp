/*
 * Tests small core services one by one: random ranges, the frame clock, the typed option bag, the
 * log and the assertion macro. The clock and the log's memory of once-only messages are shared by
 * the process, so tests reset them before relying on them. A LogCapture is declared ahead of the
 * calls whose messages it is to count.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace holm;

TEST(Random, IntRangeExcludesUpperAndFloatRangeIncludesBoth) {
  Random r(42);
  bool sawMin = false, sawMaxMinus1 = false;
  // With only four possible values, 3 to 6, ten thousand draws all but guarantee that both ends
  // appear, and the fixed seed makes the result repeatable.
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawMin |= v == 3;
    sawMaxMinus1 |= v == 6;
    const float f = r.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinus1);
  // An empty range (5, 5) and a reversed one (5, 2) both give the first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, SameSeedSameSequence) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int va = a.Range(0, 1000);
    EXPECT_EQ(va, b.Range(0, 1000));
    differs |= va != c.Range(0, 1000);
  }
  // Different seeds may agree on single draws, so one difference in a hundred is enough.
  EXPECT_TRUE(differs);
}

TEST(Time, ScalesAndCapsTheFrame) {
  Time::Reset();
  Time::SetTimeScale(0.5f);
  Time::BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  Time::BeginFrame(5.f);  // a long stall counts as a third of a second
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaxFrameTime);
  Time::SetTimeScale(-1.f);  // refused
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(Time::frameCount(), 2);
  // Real time adds up the capped but unscaled frames: 0.1 + 1/3, about 0.433 s, and not 5.1 s.
  EXPECT_NEAR(Time::realtime(), 0.1 + Time::kMaxFrameTime, 1e-6);
  Time::Reset();
}

// Both enums use the values 0 and 1, so only the type tells a Colour from an Other.
enum class Colour { Red, Green };
enum class Other { A, B };

TEST(Options, TypedReadsWithDefaults) {
  int called = 0;
  Options o;
  o.Set("n", 3).Set("b", true).Set("f", 1.5f).Set("d", 2.5).Set("s", "hi").Set("c", Colour::Green);
  o.Set("cb", LambdaFunc([&] { ++called; }));
  EXPECT_EQ(o.Get<int>("n"), 3);
  EXPECT_TRUE(o.Get<bool>("b"));
  EXPECT_FLOAT_EQ(o.Get<float>("f"), 1.5f);
  EXPECT_DOUBLE_EQ(o.Get<double>("d"), 2.5);
  EXPECT_EQ(o.Get<std::string>("s"), "hi");
  EXPECT_EQ(o.Get<Colour>("c"), Colour::Green);
  // Wrong type or missing key gives the default; a wrong type is logged once per key.
  LogCapture capture;
  Log::ResetOnce();
  EXPECT_EQ(o.Get<int>("f", -1), -1);
  EXPECT_EQ(o.Get<int>("f", -1), -1);
  EXPECT_EQ(o.Get<Other>("c", Other::B), Other::B);
  EXPECT_EQ(o.Get<int>("missing", 9), 9);
  EXPECT_EQ(capture.Count("\"f\" holds another type"), 1);
  EXPECT_EQ(capture.Count("\"c\" holds another type"), 1);
  EXPECT_EQ(capture.Count("missing"), 0);
  EXPECT_TRUE(o.Invoke("cb"));
  EXPECT_FALSE(o.Invoke("n"));
  Options copy = o;
  copy.Set("n", 4);
  EXPECT_EQ(o.Get<int>("n"), 3);
  EXPECT_TRUE(copy.Invoke("cb"));
  // One call came from the original and one from the copy, whose lambda refers to the same
  // counter.
  EXPECT_EQ(called, 2);
}

TEST(Log, CaptureAndOnce) {
  LogCapture capture;
  Log::ResetOnce();
  Log::Info("The file could not be read: {}", "a.json");
  Log::Once("k", "only once");
  Log::Once("k", "only once");
  EXPECT_TRUE(capture.Contains("The file could not be read: a.json"));
  EXPECT_EQ(capture.Count("only once"), 1);
}

namespace holm {
namespace {

TEST(AssertDeathTest, ABrokenRuleStopsDebugBuildsWithItsMessage) {
#if defined(HOLM_ASSERTS)
  // EXPECT_DEATH runs the statement in a child process and matches the text against its stderr, so
  // the test program itself survives.
  EXPECT_DEATH(HOLM_ASSERT(1 + 1 == 3, "sums hold"), "sums hold");
#else
  GTEST_SKIP() << "rules are compiled away in this build";
#endif
}

}  // namespace
}  // namespace holm
