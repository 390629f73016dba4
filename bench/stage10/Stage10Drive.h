#pragma once
// Stage 10, the busiest of the first stages, as a player drives it: built through the game's loader,
// past its start sequence with the lever in D, the car rolling along lane 1 at a steady pace. The
// stage starts again every 15 s of play, before the run's clock could end it (a stopped run pauses
// the traffic).
#include <filesystem>
#include <vector>

#include "HeadlessGame.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"

namespace holm {

class Stage10Drive {
 public:
  static constexpr int kStage = 10;
  static constexpr float kFrame = 1.f / 60.f;
  static constexpr int kFramesPerRun = 15 * 60;

  static std::vector<std::filesystem::path> Roots();

  explicit Stage10Drive(HeadlessGame& game) : _game(game) {}
  ~Stage10Drive();
  Stage10Drive(const Stage10Drive&) = delete;
  Stage10Drive& operator=(const Stage10Drive&) = delete;

  // Draws every frame through `system` from now on, the HUD included, as the game does; `system`
  // outlives this object.
  void AttachRender(RenderSystem& system);

  void Start();
  // One frame of play; true when the stage must start again before the next one.
  bool Frame();
  bool Playing() const;
  int frames() const { return _frames; }
  int playingFrames() const { return _playingFrames; }

 private:
  void Tap(KeyCode key);
  void Cruise();

  HeadlessGame& _game;
  RenderSystem* _render = nullptr;
  ui::UiRenderer _hud;
  int _frames = 0;
  int _playingFrames = 0;
};

}  // namespace holm
