// One 60 Hz frame of logic and physics with traffic on a real road: four car paths of six cars each
// in lanes 1 to 4, half of them waiting behind each other or behind the player's car.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Layers.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/MapTool.h"
#include "game/stage/StageComponents.h"
#include "game/world/CarPathObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/WorldComponents.h"

using namespace holm;

namespace {

void BuildRoad(Transform& root) {
  GameObject* plane = GameObject::Create("Plane", &root);
  plane->AddComponent<MapTool>();
  plane->AddComponent<GeneratePath>();
  plane->AddComponent<PathCreator>();
  for (const char* piece : {"4_A4", "4_B2", "4_A4", "4_B1", "4_A4", "4_A2"})
    Instantiate(std::string("Prefabs/InGame/Plane/") + piece, &plane->transform());
  // Called by hand, and only after the six pieces hang under the plane, so that the reset finds
  // them there.
  plane->GetComponent<MapTool>()->OnReset();
}

// Gives lanes 1 to 4 one path each, at speeds 7 to 10, with six distances per path: 24 cars in
// all. The cars of a pair are 6 apart, and the pairs start 100 apart.
void AddTraffic(Transform& objects) {
  for (int lane = 1; lane <= 4; ++lane) {
    GameObject* path = Instantiate("Prefabs/InGame/Object/CarPath", &objects);
    auto* generator = path->GetComponent<GeneratePath>();
    generator->laneType = static_cast<LaneType>(lane);
    generator->OnGeneratePath();
    auto* cars = path->GetComponent<CarPathObject>();
    cars->carSpeed = 6.f + lane;
    // Pairs close enough to queue.
    cars->distanceTravelledList = {20, 26, 120, 126, 220, 226};
  }
}

void BM_TrafficFrame(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::warn);
  App::RegisterEngineComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  ResourceStore& store = ResourceStore::Get();
  // The store is shared by the whole process, so folders mounted by an earlier benchmark would
  // otherwise stay in its search.
  store.UnmountAll();
  store.Mount(HOLM_ASSETS_DIR);
  Template::InstallLoader(store);

  Engine engine;
  PhysicsSystem physics(engine);
  GameObject* root = GameObject::Create("GameRoot");
  BuildRoad(root->transform());
  AddTraffic(GameObject::Create("Object", &root->transform())->transform());
  GameObject* player = GameObject::Create("PlayerCar");
  player->SetLayer(Layers::NameToLayer("Player"));
  player->transform().SetPosition({-2.7f, 0, -60});
  player->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.5f});
  // A kinematic body is not pushed by forces or contacts, so the car stays where it was put.
  player->AddComponent<Rigidbody>()->SetKinematic(true);
  // Half a second of game time (30 / 60) runs untimed, so first-time starts stay out of the
  // figures.
  engine.RunFrames(30);

  // Nothing is reset between iterations; each one is the next frame of the same run.
  for (auto _ : state) engine.Frame(1.f / 60.f);
}

}  // namespace

BENCHMARK(BM_TrafficFrame)->Unit(benchmark::kMicrosecond);

// Defines main for the whole program, so it may appear just once in it.
BENCHMARK_MAIN();
