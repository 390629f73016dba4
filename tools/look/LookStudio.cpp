/*
 * Brings up an engine without a window and turns camera poses into image files. Open prepares the
 * process, makes the output folder and the offscreen renderer, and builds a studio once all of
 * that has worked. Step and Shoot advance the same engine, so each picture also moves the scene on
 * by one frame. GroundUnder reads whatever pose the last Shoot left on the camera.
 */
#include "LookStudio.h"

#include <cmath>
#include <cstdio>

#include "engine/app/launch/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "game/stage/StageComponents.h"
#include "game/world/WorldComponents.h"

namespace holm {

namespace {
constexpr float kFrame = 1.f / 60.f;
}

void LookStudio::PrepareProcess(const LookOptions& options) {
  static bool prepared = false;
  // Registration and mounting happen once per process, while the seed below is applied on each
  // call, so a second Open restarts the random sequence.
  if (!prepared) {
    prepared = true;
    App::RegisterEngineComponents();
    RegisterWorldComponents();
    RegisterStageComponents();
    ResourceStore& store = ResourceStore::Get();
    for (const char* root : {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR})
      if (std::filesystem::is_directory(root)) store.Mount(root);
    Template::InstallLoader(store);
  }
  Random::Global().Seed(options.seed);
}

std::unique_ptr<LookStudio> LookStudio::Open(const LookOptions& options, const Lens& lens) {
  PrepareProcess(options);
  std::error_code ec;
  std::filesystem::create_directories(options.outDir, ec);
  if (ec) {
    std::fprintf(stderr, "holm_look: cannot make %s: %s\n", options.outDir.string().c_str(), ec.message().c_str());
    return nullptr;
  }
  std::unique_ptr<RenderSystem> render = RenderSystem::CreateOffscreen(options.width, options.height);
  if (!render) {
    std::fprintf(stderr, "holm_look: no offscreen GLES 3 context\n");
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<LookStudio>(new LookStudio(options, lens, std::move(render)));
}

LookStudio::LookStudio(const LookOptions& options, const Lens& lens, std::unique_ptr<RenderSystem> render)
    : _options(options), _render(std::move(render)) {
  _engine.AddSystem(_render.get());
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles(Vec3(options.sun.x, options.sun.y, 0));
  sun->AddComponent<Light>();
  sun->AddComponent<RenderSettings>();
  GameObject* camera = GameObject::Create("MainCamera");
  Camera* look = camera->AddComponent<Camera>();
  look->fieldOfView = lens.fieldOfView;
  look->farClipPlane = lens.farClipPlane;
  _camera = camera;
}

Camera& LookStudio::camera() const { return *_camera.Get()->GetComponent<Camera>(); }

void LookStudio::Step(int frames) { _engine.RunFrames(frames, kFrame); }

bool LookStudio::Shoot(const Vec3& eye, const Vec3& target, const std::string& fileName) {
  Transform& view = _camera.Get()->transform();
  view.SetPosition(eye);
  view.LookAt(target);
  // The frame has to run after the camera has moved, or the screenshot would show the previous
  // pose.
  Step();
  const FrameStats& stats = _render->lastFrameStats();
  Log::Info("{}: {} draw calls, {} instances, {} triangles", fileName, stats.drawCalls, stats.instances,
            stats.triangles);
  return _render->SaveScreenshot((_options.outDir / fileName).string());
}

std::optional<Vec3> LookStudio::GroundUnder(const Vec2& pixel) const {
  // Pixels count down from the top and screen points up from the bottom: at height 720, pixel y
  // 100 becomes 620.
  const Ray ray = camera().ScreenPointToRay(Vec2(pixel.x, _render->height() - pixel.y));
  const float t = -ray.origin.y / ray.direction.y;
  // An eye at height 10 with a ray falling 0.5 per unit gives t = 20. A level ray fails the finite
  // test, and one climbing away from the ground gives a negative t.
  if (!std::isfinite(t) || t <= 0) return std::nullopt;
  return ray.origin + ray.direction * t;
}

}  // namespace holm
