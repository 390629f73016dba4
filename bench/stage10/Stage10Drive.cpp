/*
 * Plays one stage hands-free by injecting keys and stepping the game's engine at a fixed frame
 * length. Start() must come before the first Frame(), which then keeps the car near its cruising
 * speed and reports when another Start() is due.
 */
#include "Stage10Drive.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/stage/GameScene.h"
#include "game/stage/GameView.h"
#include "game/world/RunPlayerCar.h"

namespace holm {

namespace {
constexpr float kCruise = 25 / 3.6f;  // units per second
}  // namespace

std::vector<std::filesystem::path> Stage10Drive::Roots() {
  return {std::filesystem::path(HOLM_SOURCE_DIR) / "assets", HOLM_GENERATED_ASSETS_DIR};
}

// The HUD is a member and the engine holds only a raw pointer, so both are unregistered before
// this object goes.
Stage10Drive::~Stage10Drive() {
  if (!_render) return;
  _render->RemoveOverlay(&_hud);
  _game.engine().RemoveSystem(_render);
}

void Stage10Drive::AttachRender(RenderSystem& system) {
  _render = &system;
  _render->AddOverlay(&_hud);
  _game.engine().AddSystem(_render);
}

// Press and release each get their own frame; injected together, the press could go unnoticed.
void Stage10Drive::Tap(KeyCode key) {
  Input::InjectKey(key, true);
  _game.engine().Frame(kFrame);
  Input::InjectKey(key, false);
  _game.engine().Frame(kFrame);
}

void Stage10Drive::Start() {
  Input::Reset();
  Random::Global().Seed(kStage);
  _game.LoadGameScene();
  _game.SetStage(GameMode::GM_STAGE, kStage);
  _game.engine().RunFrames(240, kFrame);  // the countdown and the cars' first steps
  Tap(KeyCode::Alpha4);
}

void Stage10Drive::Cruise() {
  const RunPlayerCar* car = RunPlayerCar::Find();
  const bool wantThrottle = car && car->GetSpeed() < kCruise;
  // Injects only on a change; with no car the throttle is released.
  if (Input::GetKey(KeyCode::W) != wantThrottle) Input::InjectKey(KeyCode::W, wantThrottle);
}

bool Stage10Drive::Playing() const {
  const GameView* view = _game.loader() ? _game.loader()->view() : nullptr;
  return view && view->GetGamePhase() == GamePhase::GP_PLAYING;
}

bool Stage10Drive::Frame() {
  Cruise();
  _game.engine().Frame(kFrame);
  _playingFrames += Playing();
  return ++_frames % kFramesPerRun == 0;
}

}  // namespace holm
