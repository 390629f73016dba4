#pragma once
// The engine without a window, set up for taking pictures of content: every engine, world and stage
// component type, the asset roots, an offscreen frame of the chosen size, a sun with the sky's fog
// and a camera. The subcommands place what they show and shoot it from where they like.
#include <filesystem>
#include <memory>
#include <optional>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "LookOptions.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"

namespace holm {

class Camera;

class LookStudio {
 public:
  struct Lens {
    float fieldOfView = 50;
    float farClipPlane = 1200;
  };

  // Null (with a line on stderr) without an offscreen GLES 3 context or when the output folder
  // cannot be made.
  static std::unique_ptr<LookStudio> Open(const LookOptions& options, const Lens& lens);

  Engine& engine() { return _engine; }
  const LookOptions& options() const { return _options; }
  Camera& camera() const;
  // Runs `frames` frames at 60 per second: wakes what was placed and lets animations play.
  void Step(int frames = 1);
  // Looks from `eye` at `target`, renders a frame and writes it to `fileName` in the output folder.
  bool Shoot(const Vec3& eye, const Vec3& target, const std::string& fileName);
  // The point of the ground (y = 0) under a pixel counted from the top left; none when the ray
  // from the camera does not meet it.
  std::optional<Vec3> GroundUnder(const Vec2& pixel) const;

 private:
  LookStudio(const LookOptions& options, const Lens& lens, std::unique_ptr<RenderSystem> render);
  static void PrepareProcess(const LookOptions& options);

  LookOptions _options;
  // The render system outlives the engine, so components torn down with the world can still reach it.
  std::unique_ptr<RenderSystem> _render;
  Engine _engine;
  Handle<GameObject> _camera;
};

}  // namespace holm
