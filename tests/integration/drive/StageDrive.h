#pragma once
// A whole stage run headless through the real game (App, every system, the shipped assets) with a
// script that plays it: keys and a gamepad stick injected before each frame, state read back.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "game/data/GamePhase.h"
#include "game/data/TextList.h"
#include "tests/support/TempDir.h"

namespace holm {
class GameView;
class RunPlayerCar;
class Transform;
}  // namespace holm

namespace holm::drivetest {

// What the run looked like when it ended (or at the last frame).
struct RunOutcome {
  bool ended = false;
  int remainMissions = -1;
  int remainMissionsMax = -1;
  int crashes = 0;
  float playTime = 0;
  int endFrame = -1;
  // What the player was told ended it.
  TextList reason = TextList::END_CLEAR;
};

class StageDrive {
 public:
  // Without a stage the game starts as a player's does: the intro, then the lobby.
  explicit StageDrive(std::optional<int> stage);
  ~StageDrive();

  // Runs the stage for at most `frames` frames of 1/60 s; `script` is called before each frame.
  RunOutcome Run(int frames, std::function<void(StageDrive&)> script);

  // The script goes on after the run ended, for the screens at its end.
  void KeepScriptingAfterTheEnd() { _keepScripting = true; }
  int frame() const { return _frame; }
  // Null until the stage is built.
  GameView* view() const;
  RunPlayerCar* car() const;
  // True once the run's clock counts (after the start sequence and any tutorial).
  bool playing() const;

  void Hold(KeyCode key, bool down);
  // Down this frame, up the next.
  void Tap(KeyCode key);
  // Turns the wheel with the stick toward the point `lookAhead` units further along the road,
  // `sideOffset` units right of the road's reference line (lane 1 is 2.7).
  void SteerAlongRoad(float sideOffset, float lookAhead = 12.f);
  // Distance along the road's reference path of the point nearest to `position`.
  float RoadDistanceOf(const Vec3& position) const;
  // Turns the wheel with the stick toward a world point.
  void SteerToward(const Vec3& target);
  // km/h.
  float Speed() const;
  // Holds the accelerator below `kmh`, lets go above it.
  void Cruise(float kmh);

 private:
  class Driver;
  void BeforeFrame();
  void Observe();

  std::optional<int> _stage;
  int _frame = 0;
  test::TempDir _dataDir;
  std::function<void(StageDrive&)> _script;
  RunOutcome _outcome;
  std::vector<KeyCode> _tapped;
  bool _keepScripting = false;
};

}  // namespace holm::drivetest
