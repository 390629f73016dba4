// holm_parkinglook: the goal, parking and guide objects placed on a real road of each level, with a
// car parked in a mission space and one on the turntable, photographed from a few views.
//   SDL_VIDEODRIVER=offscreen holm_parkinglook OUT_DIR
#include <cstdio>
#include <filesystem>

#include "RoadGallery.h"
#include "engine/app/launch/App.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/StageComponents.h"
#include "game/world/WorldComponents.h"

using namespace holm;

namespace {

// Places a template in the space of the road's `piece`-th piece (or of `anchor` under it).
GameObject* Put(const std::string& path, int piece, const Vec3& at, float yaw, const char* anchor = nullptr) {
  // The road is found by its object name, so it must have been built before anything is put on it.
  GameObject* plane = GameObject::Find("Plane");
  std::shared_ptr<Template> source = Template::Load(path);
  // Checks the upper bound of the index alone; the calls in Dress pass the constants 1 and 2.
  if (!plane || !source || piece >= plane->transform().childCount()) {
    std::fprintf(stderr, "holm_parkinglook: cannot place %s\n", path.c_str());
    return nullptr;
  }
  Transform* space = plane->transform().GetChild(piece);
  // With an anchor, position and yaw are measured from that object instead of from the piece,
  // which is how a car ends up inside a particular bay.
  if (anchor) space = space->Find(anchor);
  if (!space) {
    std::fprintf(stderr, "holm_parkinglook: no %s for %s\n", anchor, path.c_str());
    return nullptr;
  }
  GameObject* look = GameObject::Find("Look");
  // One shared parent collects the copies, so Dress can remove them all by destroying a single
  // object.
  if (!look) look = GameObject::Create("Look");
  GameObject* copy = TemplateInstantiator::Instantiate(*source, &look->transform());
  // Multiplying the yaw on the right applies it in the local space, so an object keeps its angle
  // to the piece or bay however the road turns.
  copy->transform().SetPositionAndRotation(space->TransformPoint(at), space->rotation() * Math::Euler(0, yaw, 0));
  return copy;
}

void Dress(int level) {
  // Clears the previous level's objects. The removal has to be immediate, because the first Put
  // below searches for "Look" by name and must not find the old holder.
  if (GameObject* old = GameObject::Find("Look")) DestroyImmediate(old);
  const float lane1 = 2.7f;
  Put("Prefabs/InGame/Object/Notice", 1, {0, 0, 8}, 0);
  Put("Prefabs/InGame/MissionObject/ArrowMObject", 1, {lane1, 0, 22}, 0);
  Put("Prefabs/InGame/MissionObject/GoalMObject", 1, {0, 0, 34}, 0);
  // The lane centre plus 4 puts this target at x 6.7, with its origin 1.9 below the piece's.
  Put("Prefabs/InGame/Object/Object_TutorialTarget", 1, {lane1 + 4, -1.9f, 16}, 0);
  // The lot piece: gates across the driveway, a mission space, a turntable, cars parked in both.
  const float drive = 4.f * level + 0.7f + 5.5f;
  Put("Prefabs/InGame/Object/ParkingGateEnter", 2, {drive, 0, 20}, 90);
  Put("Prefabs/InGame/Object/ParkingGateExit", 2, {drive - 3.5f, 0, 20}, 90);
  Put("Prefabs/InGame/MissionObject/ParkingMObject", 2, {0, 0, 0}, 0, "ParkingArea/P001/Bay05");
  Put("Prefabs/InGame/Object/Car_Sedan1", 2, {0, 0, 0.2f}, 0, "ParkingArea/P001/Bay05");
  Put("Prefabs/InGame/MissionObject/ParkingMObject", 2, {0, 0, 0}, 0, "ParkingArea/P001/Bay08");
  Put("Prefabs/InGame/MissionObject/ParkingMObject_Turn", 2, {0, 0, -4}, 90, "ParkingArea");
  Put("Prefabs/InGame/Object/Car_Compact1", 2, {0, 0, -4}, 60, "ParkingArea");
  Put("Prefabs/InGame/Object/Object_TutorialTarget", 2, {0, 0, 0}, 0, "ParkingArea/P001/Bay08");
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "parkinglook";
  // Component types, asset roots and the template loader are all set up before the first road,
  // whose pieces and objects depend on them.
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
    std::fprintf(stderr, "holm_parkinglook: no offscreen GLES 3 context\n");
    return 1;
  }
  engine.AddSystem(render.get());
  std::filesystem::create_directories(out);
  RoadGallery gallery(engine, *render, {48, 140});
  // Failed roads and failed pictures are counted together, and the loop carries on, so one failure
  // does not cost the other pictures.
  int failures = 0;
  const std::vector<GalleryView> views{
      {"approach", 1, {2.7f, 1.6f, -12}, {2.7f, 1.2f, 20}},
      {"goal", 1, {-6, 5, 14}, {0, 2, 34}},
      {"lot", 2, {-2, 30, -10}, {16, 0, 20}},
      {"bay", 2, {6, 9, 8}, {20, 0, 20}},
  };
  // Each level replaces the road, dresses it and writes four files, from "L2-approach.png" to
  // "L4-bay.png".
  for (int level : {2, 4}) {
    if (!gallery.Build({level, {"_A2", "_D1", "_A2"}})) ++failures;
    Dress(level);
    // Runs a frame of 1/60 second between placing the objects and the first picture, so the engine
    // has processed them once.
    engine.Frame(1 / 60.f);
    for (const GalleryView& view : views)
      if (!gallery.Shoot(view, out / ("L" + std::to_string(level) + "-" + view.name + ".png"))) ++failures;
  }
  // The count is reduced to 0 or 1 for the exit code.
  return failures == 0 ? 0 : 1;
}
