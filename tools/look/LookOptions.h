#pragma once
// The command line of holm_look's picture subcommands. Every subcommand takes the output folder,
// the picture size, the random seed and the sun; "roads" also takes the roads to lay out
// ("LEVEL:KIND,KIND,...", the start piece is added by the road builder), the views over them
// ("NAME:PIECE:ex,ey,ez:tx,ty,tz", eye and target in the space of the road's PIECE-th piece, 0 being
// the start piece) and a pixel whose ground point is logged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

struct LookRoad {
  int level = 4;
  std::vector<std::string> kinds;
};

struct LookView {
  std::string name;
  int piece = 0;
  Vec3 eye{0};
  Vec3 target{0};
};

enum class LookSubject { Roads, Cars, Rules, Parking };

struct LookOptions {
  LookSubject subject = LookSubject::Roads;
  // Defaults to the subcommand's name.
  std::filesystem::path outDir;
  int width = 1280;
  int height = 720;
  uint64_t seed = 7;
  // The sun's pitch and yaw in degrees; it shines along its forward direction.
  Vec2 sun{48, 140};
  std::vector<LookRoad> roads;
  std::vector<LookView> views;
  std::optional<Vec2> probe;

  // `args` start with the subcommand; null with `error` set when an argument is malformed.
  static std::optional<LookOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  // A road of each level and a set of views over it, used when none are given.
  static std::vector<LookRoad> DefaultRoads();
  static std::vector<LookView> DefaultViews();

 private:
  // The subcommand's own defaults, before the options override them.
  static std::optional<LookOptions> ForSubject(const std::string& name);
};

}  // namespace holm
