#pragma once
// Builds a road the way a stage does (road builder with its start piece, pieces joined at their end
// markers, parking layouts, roadside buildings) under a sunlit, fogged sky, and photographs it.
#include <filesystem>

#include "GalleryOptions.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace holm {

class RoadGallery {
 public:
  // `sun`: the light's pitch and yaw in degrees.
  RoadGallery(Engine& engine, RenderSystem& render, const Vec2& sun);

  // Replaces the current road; false when a piece template is missing.
  bool Build(const GalleryRoad& road);
  // Looks from the view's eye at its target and writes the frame as PNG; false when it cannot.
  bool Shoot(const GalleryView& view, const std::filesystem::path& png);

 private:
  void MakeStage();

  Engine& _engine;
  RenderSystem& _render;
  Handle<GameObject> _root;
  Handle<GameObject> _camera;
};

}  // namespace holm
