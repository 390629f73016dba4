#pragma once
// Picks the 3-D view's resolution from measured frame times: a step down when frames run over the
// budget, a step up when they run well under it. It decides once per window of frames, so one slow
// frame (a stage loading, a hiccup of the machine) does not swing it.
namespace holm {

class SceneScaleGovernor {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr float kMinScale = 0.5f;
  static constexpr int kWindow = 60;

  explicit SceneScaleGovernor(float budgetSeconds = 1.f / 60);

  // The scale for the coming frames after one whose work took `seconds`.
  float Update(float seconds);
  float scale() const { return _scale; }

 private:
  float _budget;
  float _scale = 1;
  float _sum = 0;
  int _count = 0;
};

}  // namespace holm
