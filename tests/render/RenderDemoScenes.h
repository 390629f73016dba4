#pragma once
// Small scenes in the game's look, built in code, shared by the golden-image tests, the
// screenshot tool and the render benchmark.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace holm {

class RenderDemoScenes {
 public:
  // Registers the render components and mounts tests/render/assets.
  static void Prepare();

  // Road, cars with blob shadows, buildings fading into the fog under the sun.
  static void BuildLitScene();
  // A see-through light-blue ghost car over a road strip, beside an opaque car.
  static void BuildGhostScene();
  // A rear-view mirror: a flipped camera's texture shown on a quad above the road.
  static void BuildMirrorScene();
  // 300 meshes, 200 particles and two mirror textures, for the frame-time budget.
  static void BuildBenchScene();

  // Builds one of the scenes above by name ("lit", "ghost", "mirror", "bench"); false if unknown.
  static bool Build(const std::string& name);

  static std::shared_ptr<Material> MakeMaterial(const Vec4& color, ShaderKind shader = ShaderKind::Lit,
                                                bool transparent = false);
  static GameObject* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                             const Vec3& position, float yaw = 0, Transform* parent = nullptr);
};

}  // namespace holm
