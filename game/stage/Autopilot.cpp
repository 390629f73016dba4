#include "game/stage/Autopilot.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/stage/GameView.h"
#include "game/vehicle/camera/CameraMovePopup.h"
#include "game/world/ArrowObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/RunPlayerCar.h"

namespace holm {
namespace {

// Bays nearer than this along the road are driven to directly.
constexpr float kBayReach = 30;

void PressWhenShown(const Handle<ui::Button>& handle) {
  ui::Button* button = handle.Get();
  if (button && button->gameObject().activeInHierarchy() && button->IsInteractable()) button->onClick.Invoke();
}

}  // namespace

GameView* Autopilot::View() {
  GameObject* object = GameObject::Find("GameView");
  return object ? object->GetComponent<GameView>() : nullptr;
}

Autopilot::Result Autopilot::ResultOf(const GameView& view) {
  return {view.Outcome(), view.GetCrashCount(), view.pickedCoinCount()};
}

std::optional<Autopilot::Result> Autopilot::Current() {
  const GameView* view = View();
  if (!view) return std::nullopt;
  return ResultOf(*view);
}

void Autopilot::Update() {
  const GameView* view = View();
  if (!view || _result) return;
  if (view->resultShown()) {
    _result = ResultOf(*view);
    return;
  }
  if (!_controls.Ready()) return;
  if (view->GetGamePhase() != GamePhase::GP_PLAYING) {
    if (view->GetGamePhase() == GamePhase::GP_GAMEEND) Leave();
    return;
  }
  if (view->isTutorial()) {
    PlayLesson(*view);
    return;
  }
  Drive();
}

// The run lets go of the controls when it ends; so does the autopilot's finger, which then taps the
// circling camera away to see the result.
void Autopilot::Leave() {
  if (!_letGo) _controls.LetGo();
  _letGo = true;
  const CameraMovePopup* orbit = FindObjectOfType<CameraMovePopup>();
  if (Transform* close = orbit ? orbit->transform().Find("imgBg/btnClose") : nullptr)
    PressWhenShown(close->gameObject().GetComponent<ui::Button>());
}

// Brake held, the engine started, the lever to D, then the accelerator.
void Autopilot::PlayLesson(const GameView& view) {
  if (view.tutorialStep() == 0) {
    _controls.Brake();
    PressWhenShown(view.widgets().btnEngine);
    return;
  }
  if (_controls.Gear() != 0) {
    _controls.Shift(0);
    return;
  }
  _controls.Accelerate();
}

void Autopilot::Drive() {
  const RunPlayerCar* car = RunPlayerCar::Find();
  if (!car || (!_road.Found() && !_road.Find())) return;
  _sight.Update(_frame++, Time::deltaTime());
  if (AutopilotParker::HasWork() && BayIsNear())
    _parker.Park(*car, _sight, _controls);
  else
    _driver.Drive(*car, _road, _sight, _controls);
}

// The guide arrows lead to the bay; the road is driven up to the first of them.
bool Autopilot::BayIsNear() const {
  const RunPlayerCar* car = RunPlayerCar::Find();
  const ParkingArea* bay = AutopilotParker::NextBay();
  if (!car || !bay) return false;
  const std::vector<const ArrowObject*> arrows = _sight.Arrows();
  const Vec3 target = arrows.empty() ? bay->transform().position() : arrows.front()->transform().position();
  const Vec3 position = car->transform().position();
  return AutopilotRoad::Near(target, position, kBayReach) ||
         _road.AlongOf(target) - _road.AlongOf(position) < kBayReach;
}

}  // namespace holm
