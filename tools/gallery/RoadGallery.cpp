/*
 * Builds a fresh stage tree for each road and photographs it from views given in a piece's own
 * space. The constructor makes the sun and the camera once and they outlast every road; MakeStage
 * replaces only the "GameRoot" tree that _root holds. Build has to come before Shoot, which looks
 * for its piece among the children of that tree's "Plane". Both advance the engine themselves by
 * one frame of a sixtieth of a second.
 */
#include "RoadGallery.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_Building.h"
#include "game/world/GeneratePath.h"

namespace holm {

RoadGallery::RoadGallery(Engine& engine, RenderSystem& render, const Vec2& sunAngles)
    : _engine(engine), _render(render) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles(Vec3(sunAngles.x, sunAngles.y, 0));
  sun->AddComponent<Light>();
  sun->AddComponent<RenderSettings>();
  GameObject* camera = GameObject::Create("MainCamera");
  Camera* lens = camera->AddComponent<Camera>();
  lens->fieldOfView = 50;
  lens->farClipPlane = 1200;
  _camera = camera;
}

void RoadGallery::MakeStage() {
  // The old road goes at once, so it cannot appear in the frame that Build runs for the new one.
  // On the first call there is none.
  if (GameObject* old = _root.Get()) DestroyImmediate(old);
  GameObject* root = GameObject::Create("GameRoot");
  GameObject* plane = GameObject::Create("Plane", &root->transform());
  plane->AddComponent<MapTool>();
  plane->AddComponent<GeneratePath>()->rootPlane = plane;
  plane->AddComponent<PathCreator>();
  GameObject* buildings = GameObject::Create("Plane_RoadBuilding", &root->transform());
  buildings->AddComponent<MapTool_Building>()->roadObject = plane;
  _root = root;
}

bool RoadGallery::Build(const GalleryRoad& road) {
  MakeStage();
  Transform* plane = _root.Get()->transform().Find("Plane");
  bool complete = true;
  // Level 4 and kind "_A1" make the name "4_A1", which is both the template's file name and the
  // name of the placed copy.
  for (const std::string& kind : road.kinds) {
    const std::string name = std::to_string(road.level) + kind;
    std::shared_ptr<Template> piece = InGameTemplate::Load("Prefabs/InGame/Plane/" + name);
    if (!piece) {
      // A missing piece is logged and left out while the others are still laid. Those after it
      // then sit one index lower, which shifts what a view's piece number refers to.
      Log::Error("holm_gallery: no road piece {}", name);
      complete = false;
      continue;
    }
    if (GameObject* copy = TemplateInstantiator::Instantiate(*piece, plane)) copy->name = name;
  }
  auto* builder = plane->gameObject().GetComponent<MapTool>();
  // By now the pieces are children of the plane. The level is set before OnReset runs, and the
  // buildings follow once the road is laid out.
  builder->roadLevel = road.level;
  builder->OnReset();
  _root.Get()->transform().Find("Plane_RoadBuilding")->gameObject().GetComponent<MapTool_Building>()->Building();
  // Wakes what was placed and lets the renderer see the finished road once.
  _engine.Frame(1.f / 60.f);
  return complete;
}

bool RoadGallery::Shoot(const GalleryView& view, const std::filesystem::path& png) {
  Transform* plane = _root ? _root.Get()->transform().Find("Plane") : nullptr;
  // `plane` is null until Build has run. With 15 children, pieces 0 to 14 are accepted.
  if (!plane || view.piece >= plane->childCount()) {
    Log::Error("holm_gallery: view {} names piece {}, the road has {}", view.name, view.piece,
               plane ? plane->childCount() : 0);
    return false;
  }
  const Transform& piece = *plane->GetChild(view.piece);
  Transform& eye = _camera.Get()->transform();
  // Eye and target go from the piece's space to world space, so a view keeps its angle on the
  // piece wherever the road has turned. The position is set first because LookAt turns the camera
  // from where it stands.
  eye.SetPosition(piece.TransformPoint(view.eye));
  eye.LookAt(piece.TransformPoint(view.target));
  _engine.Frame(1.f / 60.f);
  const FrameStats& stats = _render.lastFrameStats();
  Log::Info("{}: {} draw calls, {} instances, {} triangles", png.filename().string(), stats.drawCalls, stats.instances,
            stats.triangles);
  if (const char* probe = std::getenv("GALLERY_PROBE")) {
    float px = 0, py = 0;
    std::sscanf(probe, "%f,%f", &px, &py);
    // The probe's y counts down from the top of the picture and is flipped here: in a picture 720
    // high, 700 becomes 20.
    Ray ray = _camera.Get()->GetComponent<Camera>()->ScreenPointToRay(Vec2(px, _render.height() - py));
    // Finds where the ray meets height zero: an origin 16 up and a direction.y of -0.5 give t =
    // 32.
    float t = -ray.origin.y / ray.direction.y;
    Vec3 hit = ray.origin + ray.direction * t;
    Vec3 local = piece.InverseTransformPoint(hit);
    Log::Info("probe world {} {} {} local {} {} {}", hit.x, hit.y, hit.z, local.x, local.y, local.z);
  }
  return _render.SaveScreenshot(png.string());
}

}  // namespace holm
