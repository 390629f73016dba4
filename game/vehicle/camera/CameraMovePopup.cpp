/*
 * Circles the main camera around the player's car on unscaled time while a hint blinks, until the
 * player closes the view. Initialize looks up the children, fills the comment, starts the blink
 * and sets sequence; Update moves the camera while that flag is set. The close button and the back
 * key both pass CanAct before Close, which calls the exit callback last.
 */
#include "game/vehicle/camera/CameraMovePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

template <typename T>
Handle<T> ComponentOn(Transform* holder) {
  return holder ? holder->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void CameraMovePopup::SetChild() {
  Transform& root = transform();
  Transform* bg = root.Find("imgBg");
  imgBg = bg ? &bg->gameObject() : nullptr;
  lblComment = ComponentOn<ui::Text>(root.Find("imgBg/lblComment"));
  imgTouchScreen = ComponentOn<ui::Image>(root.Find("imgBg/imgTouchScreen"));
  btnClose = ComponentOn<ui::Button>(root.Find("imgBg/btnClose"));
  Transform* target = root.Find("CameraTarget");
  _cameraTarget = target ? &target->gameObject() : nullptr;
  GameObject* mainCamera = GameObject::Find("MainCamera");
  _camera = mainCamera ? mainCamera->GetComponent<Camera>() : nullptr;
  if (ui::Button* close = btnClose.Get()) {
    // Initialize calls SetChild on every showing, so without this a reused view would collect
    // listeners and answer one click several times.
    close->onClick.RemoveAllListeners();
    Handle<CameraMovePopup> self(this);
    close->onClick.AddListener([self] {
      if (CameraMovePopup* popup = self.Get()) popup->OnClickClose();
    });
  }
}

void CameraMovePopup::Initialize(const Options& options) {
  _exitCallback = options.Get<LambdaFunc>("exit");
  SetChild();
  if (ui::Text* comment = lblComment.Get(); comment && options.Has("comment"))
    comment->SetText(options.Get<std::string>("comment"));
  StartBlink();
  Vec3 car;
  // Starts at height 0; the first Orbit moves the target to the car's full position.
  if (GameObject* target = _cameraTarget.Get(); target && CarPosition(car))
    target->transform().SetPosition(Vec3(car.x, 0, car.z));
  sequence = true;
}

void CameraMovePopup::StartBlink() {
  ui::Image* hint = imgTouchScreen.Get();
  if (!hint) return;
  _blink.Kill();
  // The tint has alpha 1, so a blink killed halfway starts again fully visible.
  hint->SetColor(kTouchScreenTint);
  Sequence blink = Tween::NewSequence();
  // One fade out and back in takes 1 s, twice the half period.
  blink.Append(Tween::Fade(*hint, 0.f, kBlinkHalfPeriod)).Append(Tween::Fade(*hint, 1.f, kBlinkHalfPeriod));
  blink.SetLoops(-1).SetUpdate(true);
  _blink = blink;
}

bool CameraMovePopup::CarPosition(Vec3& out) const {
  GameObject* car = GameObject::Find("PlayerCar");
  if (!car) return false;
  out = car->transform().position();
  return true;
}

void CameraMovePopup::Update() {
  if (sequence) Orbit(Time::unscaledDeltaTime());
}

void CameraMovePopup::Orbit(float unscaledDt) {
  GameObject* targetObject = _cameraTarget.Get();
  Vec3 car;
  // When the car is gone the target stays where it was, and the camera keeps circling that point.
  if (targetObject && CarPosition(car)) targetObject->transform().SetPosition(car);
  xRot += kOrbitSpeed * unscaledDt;
  yRot = std::clamp(yRot, kMinYRot, kMaxYRot);
  xRot = std::fmod(xRot, 2 * kPi);
  Camera* camera = _camera.Get();
  if (!camera || !targetObject) return;
  const Vec3 center = targetObject->transform().position();
  const float flat = std::cos(yRot);
  // With yRot at 60 degrees and distance 20, the camera is about 17.3 above the centre on a circle
  // of radius 10.
  const Vec3 offset = Vec3(std::cos(xRot) * flat, std::sin(yRot), std::sin(xRot) * flat) * distance;
  camera->transform().SetPositionAndRotation(center + offset, Math::LookRotation(glm::normalize(-offset)));
}

bool CameraMovePopup::CanAct() { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void CameraMovePopup::OnClickClose() {
  if (!CanAct()) return;
  if (ui::Button* close = btnClose.Get()) MyUtils::PlayClickAction(&close->transform());
  Close();
}

void CameraMovePopup::BackKeyAction() {
  if (CanAct()) Close();
}

void CameraMovePopup::Close() {
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  StopOrbit();
  UIManager::Instance()->Hide(GetViewName());
  // Taken first: the result it starts may show this view again with a new callback.
  LambdaFunc exit = std::move(_exitCallback);
  // Emptied explicitly, so a later Close cannot call the same exit again.
  _exitCallback = nullptr;
  if (exit) exit();
}

void CameraMovePopup::StopOrbit() { sequence = false; }

// Stops the orbit here too, so hiding the view without Close leaves neither orbit nor blink
// running.
void CameraMovePopup::Hide() {
  StopOrbit();
  _blink.Kill();
  ViewBase::Hide();
}

}  // namespace holm
