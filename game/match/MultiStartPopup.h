#pragma once
// The three-step count-down over the stage before play begins: each count image pops in big,
// bounces down to its size, holds, and blows up as it fades away. It runs on the game clock; the
// run's display and the camera follow along, and "exit" starts play once the last step is gone.
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/ui/ViewBase.h"

namespace holm {

class MultiStartPopup : public ViewBase {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kSettleSeconds = 0.4f;
  static constexpr float kHoldSeconds = 0.4f;
  static constexpr float kVanishSeconds = 0.2f;
  static constexpr float kStepSeconds = kSettleSeconds + kHoldSeconds + kVanishSeconds;
  static constexpr float kAppearScale = 2;
  static constexpr float kVanishScale = 3;
  static constexpr int kSteps = 3;

  static std::string GetViewName() { return "MultiStartPopup"; }
  static void Describe(ComponentTypeBuilder<MultiStartPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // Option: "exit" (run once the count-down is over).
  void Initialize(const Options& options) override;
  // The count-down cannot be skipped.
  void BackKeyAction() override {}
  // Taken off the stack early, it stops: play is not started behind whoever closed it.
  void Hide() override;

  Handle<ui::Image> imgBg, imgCount1, imgCount2, imgCount3;

 private:
  std::array<ui::Image*, kSteps> CountImages() const;
  void Play();
  void AppendStep(ui::Image& image, float at, const char* sound);
  // Keeps the run's display current and the camera on its target while the clock stands.
  void FollowRun();
  void Finish();

  LambdaFunc exitCallback;
  Handle<Transform> _mainCamera, _cameraTarget;
  Sequence _sequence;
};

}  // namespace holm
