// Building a stage's road from the shipped road pieces: fifteen mixed pieces of road level 4 joined
// by the road builder, their parking layouts and roadside buildings placed, and the physics world
// given their colliders.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/core/Random.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_Building.h"
#include "game/stage/StageComponents.h"
#include "game/world/GeneratePath.h"
#include "game/world/WorldComponents.h"

using namespace holm;

namespace {

const std::vector<std::string> kRoad{"4_A1",   "4_A2_S", "4_B2", "4_A4",   "4_C1", "4_B3",   "4_A3",
                                     "4_F1_L", "4_D1",   "4_B1", "4_A1_S", "4_C2", "4_F1_R", "4_A2"};

void BM_BuildRoadWithBuildings(benchmark::State& state) {
  App::RegisterEngineComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  ResourceStore::Get().UnmountAll();
  ResourceStore::Get().Mount(std::string(HOLM_SOURCE_DIR) + "/assets");
  Template::InstallLoader(ResourceStore::Get());
  Engine engine;
  PhysicsSystem physics(engine);
  Random::Global().Seed(3);
  // Warm the template and mesh caches, as a stage after the first one finds them.
  for (const std::string& name : kRoad) Template::Load("Prefabs/InGame/Plane/" + name);
  for (auto _ : state) {
    GameObject* root = GameObject::Create("GameRoot");
    GameObject* plane = GameObject::Create("Plane", &root->transform());
    auto* builder = plane->AddComponent<MapTool>();
    plane->AddComponent<GeneratePath>()->rootPlane = plane;
    plane->AddComponent<PathCreator>();
    GameObject* buildings = GameObject::Create("Plane_RoadBuilding", &root->transform());
    buildings->AddComponent<MapTool_Building>()->roadObject = plane;
    for (const std::string& name : kRoad)
      if (GameObject* piece = Instantiate("Prefabs/InGame/Plane/" + name, &plane->transform())) piece->name = name;
    builder->OnReset();
    buildings->GetComponent<MapTool_Building>()->Building();
    if (state.range(0)) Physics::SyncTransforms();
    state.PauseTiming();
    DestroyImmediate(root);
    Physics::SyncTransforms();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildRoadWithBuildings)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
