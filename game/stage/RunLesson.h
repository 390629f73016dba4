#pragma once
// The first stage's lesson: holds the world while the player learns the brake, the engine button,
// the gear lever and the accelerator, pointing at each in turn; afterwards shows the parking info.
#include <functional>

#include "engine/core/Math.h"
#include "game/data/GamePhase.h"
#include "game/data/TextList.h"
#include "game/stage/GameViewWidgets.h"
#include "game/world/RunCamera.h"
#include "game/world/RunControl.h"

namespace holm {

class RunLesson {
 public:
  // What a lesson step looks at and works on; any of the pointers may be missing.
  struct Scene {
    GameViewWidgets& widgets;
    RunCamera* camera;
    RunControl* gear;
    RunControl* pedals;
    GameObject* engineAudio;
    int controlLayout;
    std::function<void(bool)> pauseWorld;
  };

  void Begin(bool isTutorial) { _isTutorial = isTutorial; }
  // Fades the parking info in at the start of play unless the lesson runs first; true when it did.
  bool StartParkingInfo(GameViewWidgets& widgets);
  // Works the current step; called after every redraw.
  void Work(const Scene& scene, GamePhase phase, int stageNumber);
  // The engine button was pressed.
  void Advance() { ++_tutorialStep; }
  // A mission was cleared: the lesson is over whatever its step.
  void Stop() { _isTutorial = false; }

  bool isTutorial() const { return _isTutorial; }
  int tutorialStep() const { return _tutorialStep; }

 private:
  void TutorialStep0(const Scene& scene);
  void TutorialStep1(const Scene& scene);
  void Finish(const Scene& scene);
  void ShowParkingInfo(GameViewWidgets& widgets);
  static void ShowTutorialText(GameViewWidgets& widgets, TextList textList);
  // Points the tutorial pointer at `offset` (HUD units) from a control's picture, bouncing along `jump`.
  static void AimTutorialPointer(GameViewWidgets& widgets, const Handle<GameObject>& control, const Vec3& offset,
                                 const Vec3& jump, bool isReverse);
  static void HideTutorialPointer(GameViewWidgets& widgets);
  static void SetEngineSound(GameObject* engineAudio, bool on);

  bool _isTutorial = false;
  int _tutorialStep = 0;
  bool _parkingInfoShown = false;
};

}  // namespace holm
