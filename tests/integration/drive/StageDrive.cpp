/*
 * Plays the game headless by hooking a script into the engine's frame loop. Run builds the App and
 * adds a Driver, which calls BeforeFrame when events are polled and Observe at the frame's end. In
 * between, the game reacts to the keys and stick the script injected; Observe then copies the
 * run's state into the outcome until the game ends. Input is shared by the whole process, so it is
 * reset before each run and again on destruction.
 */
#include "StageDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GameComponents.h"
#include "engine/app/EngineSystem.h"
#include "engine/app/launch/App.h"
#include "engine/input/Input.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "game/stage/GameView.h"
#include "game/world/RunPlayerCar.h"

namespace holm::drivetest {
namespace {

const VertexPath* RoadPath() {
  GameObject* plane = GameObject::Find("Plane");
  PathCreator* creator = plane ? plane->GetComponent<PathCreator>() : nullptr;
  return creator ? &creator->path() : nullptr;
}

}  // namespace

// Runs the script before each frame, after the engine has read this frame's platform input.
class StageDrive::Driver : public EngineSystem {
 public:
  explicit Driver(StageDrive& drive) : _drive(drive) {}
  void PollEvents() override { _drive.BeforeFrame(); }
  void EndOfFrame() override { _drive.Observe(); }

 private:
  // The App that owns this system is local to Run, so the reference never outlives the drive.
  StageDrive& _drive;
};

StageDrive::StageDrive(std::optional<int> stage) : _stage(stage) {}

StageDrive::~StageDrive() { Input::Reset(); }

RunOutcome StageDrive::Run(int frames, std::function<void(StageDrive&)> script) {
  AppOptions options;
  options.headless = true;
  options.frames = frames;
  if (_stage) options.stage = std::to_string(*_stage);
  options.dataDir = _dataDir.path();
  options.seed = 7;
  App app(options, {HOLM_SOURCE_DIR "/assets", HOLM_BINARY_DIR "/generated-assets"});
  // ASSERT cannot be used in a function that returns a value, so a failed preparation is recorded
  // and the run still goes on.
  EXPECT_TRUE(PrepareGame(app)) << options.stage;
  app.AddSystem(std::make_unique<Driver>(*this));
  _script = std::move(script);
  // Each Run starts its count and outcome afresh, but _keepScripting carries over from before the
  // call.
  _outcome = {};
  _frame = 0;
  Input::Reset();
  Input::InjectGamepadConnected(0, true);
  app.Run();
  return _outcome;
}

GameView* StageDrive::view() const {
  GameObject* object = GameObject::Find("GameView");
  return object ? object->GetComponent<GameView>() : nullptr;
}

RunPlayerCar* StageDrive::car() const { return RunPlayerCar::Find(); }

bool StageDrive::playing() const {
  const GameView* run = view();
  return run && run->GetGamePhase() == GamePhase::GP_PLAYING && !run->isTutorial();
}

void StageDrive::Hold(KeyCode key, bool down) {
  // Injects changes only, so a script may call this every frame without sending repeated presses.
  if (Input::GetKey(key) != down) Input::InjectKey(key, down);
}

void StageDrive::Tap(KeyCode key) {
  Input::InjectKey(key, true);
  // BeforeFrame releases the key next frame, even one that Hold had put down earlier.
  _tapped.push_back(key);
}

float StageDrive::Speed() const {
  const RunPlayerCar* player = car();
  return player ? player->GetSpeed() * 3.6f : 0.f;
}

float StageDrive::RoadDistanceOf(const Vec3& position) const {
  const VertexPath* road = RoadPath();
  return road ? road->GetClosestDistanceAlongPath(position) : 0.f;
}

// On or off with no braking: at or above the target the car just coasts. Without a car the speed
// reads 0 and W is held.
void StageDrive::Cruise(float kmh) { Hold(KeyCode::W, Speed() < kmh); }

void StageDrive::SteerAlongRoad(float sideOffset, float lookAhead) {
  const VertexPath* road = RoadPath();
  const RunPlayerCar* player = car();
  if (!road || !player || road->length() <= 0) return;
  const Vec3 position = player->transform().position();
  const float along = road->GetClosestDistanceAlongPath(position) + lookAhead;
  const Vec3 direction = road->GetDirectionAtDistance(along);
  // The direction turned a quarter to the right on the ground: (0, 0, 1) gives (1, 0, 0).
  const Vec3 right(direction.z, 0, -direction.x);
  SteerToward(road->GetPointAtDistance(along) + right * sideOffset);
}

void StageDrive::SteerToward(const Vec3& target) {
  const RunPlayerCar* player = car();
  if (!player) return;
  const Transform& body = player->transform();
  const Vec3 toTarget = target - body.position();
  const Vec3 forward = body.forward();
  // Positive when the target lies to the right of the car's nose.
  const float angle =
      std::atan2(forward.z * toTarget.x - forward.x * toTarget.z, forward.x * toTarget.x + forward.z * toTarget.z);
  // Full lock is reached at about 0.67 rad (38 degrees) off the nose; a target 0.2 rad to the
  // right gives 0.3.
  Input::InjectGamepadAxis(0, GamepadAxis::LeftX, std::clamp(angle * 1.5f, -1.f, 1.f));
}

void StageDrive::BeforeFrame() {
  // Released before the script runs, so a key tapped on two frames in a row goes up and then down
  // again.
  for (KeyCode key : _tapped) Input::InjectKey(key, false);
  _tapped.clear();
  if (_script && (!_outcome.ended || _keepScripting)) _script(*this);
  // Counted after the script, so an endFrame is one more than the frame() the script saw in that
  // same frame.
  ++_frame;
}

void StageDrive::Observe() {
  const GameView* run = view();
  // The first ending is final: a script that goes on through the result screens cannot alter the
  // outcome.
  if (!run || _outcome.ended) return;
  _outcome.remainMissions = run->remainMissionCount();
  _outcome.remainMissionsMax = run->remainMissionCountMax();
  _outcome.crashes = run->GetCrashCount();
  _outcome.playTime = run->playTime();
  // Checked after the copies above, so the outcome holds the values of the ending frame itself.
  if (run->GetGamePhase() == GamePhase::GP_GAMEEND) {
    _outcome.ended = true;
    _outcome.endFrame = _frame;
    _outcome.reason = run->endingReason();
  }
}

}  // namespace holm::drivetest
