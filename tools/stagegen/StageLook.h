#pragma once
// Photographs a stage as the game's loader built it, to look at what the sources made: the road
// from above in stretches, then every object and mission from a little behind and above it.
#include <filesystem>

#include "engine/core/Math.h"

namespace holm {

class HeadlessGame;
class RenderSystem;

class StageLook {
 public:
  StageLook(HeadlessGame& game, RenderSystem& render) : _game(game), _render(render) {}

  // Writes <dir>/stage<n>-<k>-<name>.png; false when a shot failed.
  bool Shoot(int stageNumber, const std::filesystem::path& dir);

 private:
  bool ShootFrom(const Vec3& eye, const Vec3& target, const std::filesystem::path& png);

  HeadlessGame& _game;
  RenderSystem& _render;
};

}  // namespace holm
