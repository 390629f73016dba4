#pragma once
// Plays the running stage to its end through the on-screen controls, as a careful player would:
// the first stage's lesson, the road (lanes, lights, limits, traffic, coins) and the parking bays.
// It reads only what a player sees (where the car is, where it heads, how fast it goes, the road,
// the lights and signs) and touches only the wheel, the lever, the pedals and the HUD's buttons.
#include <optional>

#include "engine/scene/Component.h"
#include "game/stage/AutopilotControls.h"
#include "game/stage/AutopilotDriver.h"
#include "game/stage/AutopilotParker.h"
#include "game/stage/AutopilotRoad.h"
#include "game/stage/AutopilotSight.h"
#include "game/stage/FinishedRun.h"

namespace holm {

class GameView;

class Autopilot : public Behaviour {
 public:
  // What the autopilot's run came to.
  struct Result {
    FinishedRun run;
    int crashes = 0;
    int coins = 0;
  };

  void Update() override;
  // Set once the run's result is shown.
  const std::optional<Result>& result() const { return _result; }
  // The run as it stands now, for a run cut short.
  static std::optional<Result> Current();

 private:
  static GameView* View();
  static Result ResultOf(const GameView& view);
  void Leave();
  void PlayLesson(const GameView& view);
  void Drive();
  // A parking bay far down the road is driven to along the road.
  bool BayIsNear() const;

  AutopilotControls _controls;
  AutopilotRoad _road;
  AutopilotSight _sight;
  int _frame = 0;
  AutopilotDriver _driver;
  AutopilotParker _parker;
  bool _letGo = false;
  std::optional<Result> _result;
};

}  // namespace holm
