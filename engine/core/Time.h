#pragma once
// Frame clock. The engine's frame loop is the only writer.

namespace holm {

class Time {
 public:
  // Inside fixed steps this is the fixed step, as scripts expect.
  static float deltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
  static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
  static float timeScale() { return s_timeScale; }
  static void SetTimeScale(float scale);
  static float fixedDeltaTime() { return s_fixedDeltaTime; }
  // Scaled seconds since start.
  static double time() { return s_time; }
  // Real seconds since start.
  static double realtime() { return s_realtime; }
  static long long frameCount() { return s_frameCount; }
  // True while fixed steps run, so deltaTime reads the fixed step there.
  static bool inFixedStep() { return s_inFixedStep; }

  // Engine side.
  static void BeginFrame(float unscaledDt);
  static void SetInFixedStep(bool on) { s_inFixedStep = on; }
  static void Reset();

  static constexpr float kMaxFrameTime = 1.f / 3.f;

 private:
  static inline float s_deltaTime = 0;
  static inline float s_unscaledDeltaTime = 0;
  static inline float s_timeScale = 1;
  static inline float s_fixedDeltaTime = 0.02f;
  static inline double s_time = 0;
  static inline double s_realtime = 0;
  static inline long long s_frameCount = 0;
  static inline bool s_inFixedStep = false;
};

}  // namespace holm
