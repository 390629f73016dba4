// holm_rulelook: the traffic-rule objects on a road of each level, seen from the driver's lane.
//   SDL_VIDEODRIVER=offscreen holm_rulelook OUT_DIR
// Writes rules-L<level>-<view>.png: a light turning red ahead, a speed sign and camera, a gate and a
// crossing checkpoint.
#include <cstdio>
#include <filesystem>

#include "RoadGallery.h"
#include "engine/app/launch/App.h"
#include "engine/render/Animator.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/StageComponents.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"
#include "game/world/WorldComponents.h"

using namespace holm;

namespace {

// A copy of `path` on the road `distance` along it, facing the road.
GameObject* PlaceOnRoad(const std::string& path, float distance, const Vec3& side = Vec3(0)) {
  std::shared_ptr<Template> source = Template::Load(path);
  GameObject* plane = GameObject::Find("Plane");
  GameObject* copy = source ? TemplateInstantiator::Instantiate(*source, nullptr) : nullptr;
  if (!copy || !plane) return copy;
  const VertexPath& road = plane->GetComponent<PathCreator>()->path();
  const Quat facing = Math::LookRotation(road.GetDirectionAtDistance(distance));
  copy->transform().SetPositionAndRotation(road.GetPointAtDistance(distance) + facing * side, facing);
  return copy;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "rulelook";
  App::RegisterEngineComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  ResourceStore& store = ResourceStore::Get();
  for (const char* root : {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR})
    if (std::filesystem::is_directory(root)) store.Mount(root);
  Template::InstallLoader(store);

  Engine engine;
  auto render = RenderSystem::CreateOffscreen(1280, 720);
  if (!render) {
    std::fprintf(stderr, "holm_rulelook: no offscreen GLES 3 context\n");
    return 1;
  }
  engine.AddSystem(render.get());
  std::filesystem::create_directories(out);
  RoadGallery gallery(engine, *render, Vec2(48, 140));
  int failures = 0;
  for (int level : {2, 3, 4}) {
    // Start piece, then 40 + 40 + 80 + 40: the light at 60, the limit's camera at 140.
    if (!gallery.Build({level, {"_A2", "_A2", "_A4", "_A2"}})) ++failures;
    GameObject* light = PlaceOnRoad("Prefabs/InGame/Object/TrafficLight", 60);
    GameObject* limit = PlaceOnRoad("Prefabs/InGame/Object/SpeedLimit", 140);
    GameObject* gate = PlaceOnRoad("Prefabs/InGame/Object/Gate", 30, Vec3(4.f * level + 0.7f, 0, 0));
    GameObject* cross = PlaceOnRoad("Prefabs/InGame/MissionObject/CrossMObject", 185);
    if (!light || !limit || !gate || !cross) return 1;
    auto* rule = light->GetComponent<TrafficLightObject>();
    rule->awakeLength = 40;
    rule->LaneSet();
    rule->OnMarkerPassed(false);
    limit->GetComponent<SpeedLimitObject>()->limitSpeed = level == 2 ? 40.f : level == 3 ? 60.f : 80.f;
    limit->GetComponent<SpeedLimitObject>()->LaneSet();
    gate->GetComponent<Animator>()->SetBool("isOpen", level == 3);
    for (int i = 0; i < 90; ++i) engine.Frame(1 / 60.f);  // yellow, then red; the gate swings

    const std::string prefix = "rules-L" + std::to_string(level) + "-";
    // Pieces: 0 start, 1 and 2 the first straights, 3 the long one, 4 the last.
    const GalleryView views[] = {{"light", 2, {2.7f, 3.2f, -18}, {3.f, 3.f, 12}},
                                 {"limit", 3, {2.7f, 3.2f, 12}, {5.f, 2.5f, 60}},
                                 {"gate", 1, {2.7f, 3.2f, -18}, {4.f * level, 1.f, 0}},
                                 {"cross", 4, {2.7f, 3.2f, -10}, {3.f, 0.f, 25}}};
    for (const GalleryView& view : views)
      if (!gallery.Shoot(view, out / (prefix + view.name + ".png"))) ++failures;
    DestroyImmediate(light);
    DestroyImmediate(limit);
    DestroyImmediate(gate);
    DestroyImmediate(cross);
  }
  return failures == 0 ? 0 : 1;
}
