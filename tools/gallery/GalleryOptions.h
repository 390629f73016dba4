#pragma once
// What the gallery lays out and from where it looks: roads as "LEVEL:KIND,KIND,..." (the start piece
// is added by the road builder) and views as "NAME:PIECE:ex,ey,ez:tx,ty,tz", the eye and the target
// in the space of the road's PIECE-th piece (0 is the start piece).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

struct GalleryRoad {
  int level = 4;
  std::vector<std::string> kinds;
};

struct GalleryView {
  std::string name;
  int piece = 0;
  Vec3 eye{0};
  Vec3 target{0};
};

struct GalleryOptions {
  std::filesystem::path outDir = "gallery";
  int width = 1280;
  int height = 720;
  uint64_t seed = 7;
  // The sun's pitch and yaw in degrees; it shines along its forward direction.
  Vec2 sun{48, 140};
  std::vector<GalleryRoad> roads;
  std::vector<GalleryView> views;

  // Null with `error` set when an argument is malformed.
  static std::optional<GalleryOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  // A road of each level and a set of views over it, used when none are given.
  static std::vector<GalleryRoad> DefaultRoads();
  static std::vector<GalleryView> DefaultViews();
};

}  // namespace holm
