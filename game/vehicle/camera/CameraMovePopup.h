#pragma once
// The end-of-run view: the main camera slowly circles the stopped car, high above it, while a
// blinking hint asks the player to close the view; closing it calls "exit" (the result follows).
// "comment" says how the run ended.
// It runs on real time, since the run's clock stands still behind it.
#include <string>

#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class CameraMovePopup : public ViewBase {
 public:
  static std::string GetViewName() { return "CameraMovePopup"; }
  // Radians per real second: one round in about 25 s.
  static constexpr float kOrbitSpeed = 0.25f;
  static constexpr float kBlinkHalfPeriod = 0.5f;
  static constexpr float kMinYRot = 0.2617994f;  // 15 degrees
  static constexpr float kMaxYRot = 1.308997f;   // 75 degrees
  static inline const Vec4 kTouchScreenTint{0, 1, 1, 1};

  static void Describe(ComponentTypeBuilder<CameraMovePopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void Hide() override;
  void Update() override;

  void OnClickClose();
  bool isOrbiting() const { return sequence; }

  float yRot = 1.0471976f;   // 60 degrees
  float xRot = -0.7853982f;  // -45 degrees
  float distance = 20;
  // The orbit runs while set.
  bool sequence = false;

 private:
  void StartBlink();
  void StopOrbit();
  bool CanAct();
  // Click sound, orbit stopped, view hidden, then "exit".
  void Close();
  // The car's position, when there is a car.
  bool CarPosition(Vec3& out) const;
  void Orbit(float unscaledDt);

  Handle<GameObject> imgBg;
  Handle<ui::Text> lblComment;
  Handle<ui::Image> imgTouchScreen;
  Handle<ui::Button> btnClose;
  Handle<GameObject> _cameraTarget;
  Handle<Camera> _camera;
  LambdaFunc _exitCallback;
  TweenHandle _blink;
};

}  // namespace holm
