#include "game/stage/RunLesson.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/stage/RunText.h"
#include "game/ui/TutorialPointerImage.h"
#include "game/world/GearPosition.h"
#include "game/world/PedalState.h"

namespace holm {

namespace {

// The tutorial pointer's bounce: 20 HUD units down and to the right toward a pedal, 20 sideways at the lever.
const Vec3 kPedalJump = glm::normalize(Vec3(1, -2, 0)) * 20.f;
constexpr float kGearJump = 20;

TutorialPointerImage* PointerOf(const Handle<GameObject>& widget) {
  return widget ? widget->GetComponent<TutorialPointerImage>() : nullptr;
}

void FadeIn(ui::CanvasGroup& group) {
  ui::CanvasGroup* target = &group;
  Handle<ui::CanvasGroup> alive(target);
  Tween::To<float>([alive] { return alive ? alive->alpha : 1.f; },
                   [alive](const float& a) {
                     if (ui::CanvasGroup* g = alive.Get()) g->alpha = a;
                   },
                   1.f, 1.f)
      .SetTarget(target);
}

}  // namespace

bool RunLesson::StartParkingInfo(GameViewWidgets& widgets) {
  ui::CanvasGroup* group = widgets.parkingInfoGroup.Get();
  if (!group) return false;
  group->alpha = 0;
  if (_isTutorial) return false;
  ShowParkingInfo(widgets);
  return true;
}

void RunLesson::ShowParkingInfo(GameViewWidgets& widgets) {
  if (ui::CanvasGroup* group = widgets.parkingInfoGroup.Get()) {
    FadeIn(*group);
    _parkingInfoShown = true;
  }
}

void RunLesson::Work(const Scene& scene, GamePhase phase, int stageNumber) {
  const bool running = _isTutorial && phase == GamePhase::GP_PLAYING && stageNumber == 1;
  if (running) {
    scene.pauseWorld(true);
    if (_tutorialStep == 0)
      TutorialStep0(scene);
    else if (_tutorialStep == 1)
      TutorialStep1(scene);
  }
  if (!running || _tutorialStep >= 2) {
    HideTutorialPointer(scene.widgets);
    SetShown(scene.widgets.btnEngine, false);
  }
  if (_isTutorial && (stageNumber == 2 || stageNumber == 3)) _isTutorial = false;
  if ((!_isTutorial || _tutorialStep >= 2) && !_parkingInfoShown && phase == GamePhase::GP_PLAYING)
    ShowParkingInfo(scene.widgets);
}

void RunLesson::SetEngineSound(GameObject* engineAudio, bool on) {
  if (!engineAudio) return;
  for (const char* name : {"Engine", "Transmission"})
    if (Transform* source = engineAudio->transform().Find(name)) source->gameObject().SetActive(on);
}

void RunLesson::TutorialStep0(const Scene& scene) {
  Time::SetTimeScale(0.1f);
  if (scene.camera) scene.camera->JumpToTarget();
  SetEngineSound(scene.engineAudio, false);
  if (scene.gear) scene.gear->SetCursor(static_cast<int>(GearPosition::P));
  const bool braking = scene.pedals && static_cast<PedalState>(scene.pedals->GetState()) == PedalState::Brake;
  if (braking)
    HideTutorialPointer(scene.widgets);
  else
    AimTutorialPointer(scene.widgets, scene.widgets.imgBreak, Vec3(0, -77, 0), kPedalJump, false);
  SetShown(scene.widgets.btnEngine, braking);
  ShowTutorialText(scene.widgets, braking ? TextList::TUTORIAL_2 : TextList::TUTORIAL_1);
}

void RunLesson::TutorialStep1(const Scene& scene) {
  SetEngineSound(scene.engineAudio, true);
  SetShown(scene.widgets.btnEngine, false);
  if (!scene.gear || static_cast<GearPosition>(scene.gear->GetState()) != GearPosition::D) {
    const bool known = scene.controlLayout == 0 || scene.controlLayout == 1;
    if (known)
      AimTutorialPointer(scene.widgets, scene.widgets.imgGearD, Vec3(30, 0, 0),
                         Vec3(scene.controlLayout == 0 ? -kGearJump : kGearJump, 0, 0), scene.controlLayout == 1);
    else
      HideTutorialPointer(scene.widgets);
    SetShown(scene.widgets.lblTutorial, known);
    if (known) ShowTutorialText(scene.widgets, TextList::TUTORIAL_3);
    return;
  }
  if (scene.pedals && static_cast<PedalState>(scene.pedals->GetState()) == PedalState::Accelerator) {
    Finish(scene);
    return;
  }
  AimTutorialPointer(scene.widgets, scene.widgets.imgAccel, Vec3(0), kPedalJump, false);
  ShowTutorialText(scene.widgets, TextList::TUTORIAL_4);
}

void RunLesson::Finish(const Scene& scene) {
  HideTutorialPointer(scene.widgets);
  SetShown(scene.widgets.btnEngine, false);
  SetShown(scene.widgets.lblTutorial, false);
  _isTutorial = false;
  _tutorialStep = 2;
  scene.pauseWorld(false);
  Time::SetTimeScale(1);
}

void RunLesson::AimTutorialPointer(GameViewWidgets& widgets, const Handle<GameObject>& control, const Vec3& offset,
                                   const Vec3& jump, bool isReverse) {
  // Shown only while it points: an idle pointer costs the HUD nothing.
  SetShown(widgets.imgTutoPointer, true);
  TutorialPointerImage* pointer = PointerOf(widgets.imgTutoPointer);
  const GameObject* target = control.Get();
  if (!pointer || !target) return;
  // The offset is in HUD units, whatever the canvas is scaled to on this screen.
  const Transform* hud = pointer->transform().parent();
  const Vec3 center = hud ? hud->TransformPoint(hud->InverseTransformPoint(target->transform().position()) + offset)
                          : target->transform().position() + offset;
  // Every step waits for the player to press the control pointed at.
  pointer->SetTarget(center, jump, isReverse, true);
}

void RunLesson::HideTutorialPointer(GameViewWidgets& widgets) {
  if (TutorialPointerImage* pointer = PointerOf(widgets.imgTutoPointer)) pointer->Hide();
  SetShown(widgets.imgTutoPointer, false);
}

void RunLesson::ShowTutorialText(GameViewWidgets& widgets, TextList textList) {
  SetShown(widgets.lblTutorial, true);
  if (ui::Text* label = widgets.lblTutorial.Get()) label->SetText(RunText(textList));
}

}  // namespace holm
