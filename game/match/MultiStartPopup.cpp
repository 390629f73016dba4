/*
 * Lays the count-down out as one tween sequence and drives it until play starts. Initialize binds
 * the images and camera transforms, makes the images transparent and oversized, and calls Play,
 * which adds a step per image. Each update refreshes the run and moves the camera; completion
 * leads to Finish, which closes the view and runs the exit callback.
 */
#include "game/match/MultiStartPopup.h"

#include "engine/tween/Tween.h"
#include "game/shell/AudioManager.h"
#include "game/ui/UIManager.h"
#include "game/world/RunReports.h"

namespace holm {

namespace {

constexpr const char* kCountSound = "Sounds/SFX/GS1";
constexpr const char* kGoSound = "Sounds/SFX/GS2";

Handle<Transform> FindTransform(const char* name) {
  GameObject* object = GameObject::Find(name);
  return object ? &object->transform() : nullptr;
}

}  // namespace

void MultiStartPopup::SetChild() {
  imgBg = FindChildComponent<ui::Image>(&transform(), "imgBg");
  imgCount1 = FindChildComponent<ui::Image>(&transform(), "imgCount1");
  imgCount2 = FindChildComponent<ui::Image>(&transform(), "imgCount2");
  imgCount3 = FindChildComponent<ui::Image>(&transform(), "imgCount3");
}

void MultiStartPopup::Initialize(const Options& options) {
  exitCallback = options.Get<LambdaFunc>("exit");
  SetChild();
  _mainCamera = FindTransform("MainCamera");
  _cameraTarget = FindTransform("MainCameraTarget");
  for (ui::Image* image : CountImages()) {
    if (!image) continue;
    image->SetColor(Vec4(1, 1, 1, 0));
    image->transform().SetLocalScale(Vec3(kAppearScale));
  }
  Play();
}

std::array<ui::Image*, MultiStartPopup::kSteps> MultiStartPopup::CountImages() const {
  return {imgCount1.Get(), imgCount2.Get(), imgCount3.Get()};
}

void MultiStartPopup::Play() {
  // A repeated call must not leave an older sequence animating the same images.
  _sequence.Kill();
  _sequence = Tween::NewSequence();
  const std::array<ui::Image*, kSteps> images = CountImages();
  // Steps start at 0, 1 and 2 seconds. A missing image drops its own step without shifting the
  // others.
  for (int step = 0; step < kSteps; ++step)
    if (images[step]) AppendStep(*images[step], step * kStepSeconds, step + 1 < kSteps ? kCountSound : kGoSound);
  // The callbacks go through a handle and do nothing once it yields null, so they do not rely on
  // the popup outliving the sequence.
  Handle<MultiStartPopup> self(this);
  // Update before complete: the last frame still refreshes the run, then play begins.
  _sequence.SetEase(Ease::Linear)
      .OnUpdate([self] {
        if (MultiStartPopup* popup = self.Get()) popup->FollowRun();
      })
      .OnComplete([self] {
        if (MultiStartPopup* popup = self.Get()) popup->Finish();
      });
}

void MultiStartPopup::AppendStep(ui::Image& image, float at, const char* sound) {
  Transform& body = image.transform();
  _sequence.Insert(at, Tween::Fade(image, 1.f, kFadeSeconds));
  _sequence.Insert(at, Tween::Scale(body, 1.f, kSettleSeconds).SetEase(Ease::OutBounce));
  _sequence.InsertCallback(at + kFadeSeconds, [sound] { AudioManager::Instance()->PlaySFX(sound); });
  // For the step at 1 s this is 1.8 s, so the image is gone at 2.0 s, just as the next one
  // appears.
  const float vanishAt = at + kSettleSeconds + kHoldSeconds;
  _sequence.Insert(vanishAt, Tween::Fade(image, 0.f, kVanishSeconds));
  _sequence.Insert(vanishAt, Tween::Scale(body, kVanishScale, kVanishSeconds));
}

void MultiStartPopup::FollowRun() {
  if (RunReports* run = RunReports::Find()) run->Refresh();
  Transform* camera = _mainCamera.Get();
  const Transform* target = _cameraTarget.Get();
  if (camera && target) camera->SetPositionAndRotation(target->position(), target->rotation());
}

void MultiStartPopup::Hide() {
  _sequence.Kill();
  ViewBase::Hide();
}

void MultiStartPopup::Finish() {
  // The callback moves to a local first, because hiding may end this popup's life; no member is
  // touched after that call.
  LambdaFunc exit = std::move(exitCallback);
  exitCallback = nullptr;
  UIManager::Instance()->Hide(GetViewName());
  if (exit) exit();
}

}  // namespace holm
