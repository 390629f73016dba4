#pragma once
// A plain asphalt ground under daylight with a camera, on which car templates are placed in a
// row or a grid and photographed.
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace holm {

class CarGallery {
 public:
  CarGallery(Engine& engine, RenderSystem& render);

  // One car, three-quarter view from the front left.
  bool ShootOne(const std::string& name, const std::string& png);
  // One car from behind with its brake lamps and left indicators switched on.
  bool ShootLamps(const std::string& name, const std::string& png);
  // One car dressed as the opponent's ghost, beside a solid copy of it.
  bool ShootGhost(const std::string& name, const std::string& png);
  // All `names` in rows of `perRow`, seen from above the front.
  bool ShootGrid(const std::vector<std::string>& names, int perRow, float spacingX, float spacingZ,
                 const std::string& png);

 private:
  void Clear();
  GameObject* Place(const std::string& name, const Vec3& position);
  bool Shoot(const Vec3& eye, const Vec3& target, const std::string& png);

  Engine& _engine;
  RenderSystem& _render;
  Handle<GameObject> _camera;
  Handle<GameObject> _cars;
};

}  // namespace holm
