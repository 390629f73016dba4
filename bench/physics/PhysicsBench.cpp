// One physics step of a busy stage: the player's car on raycast wheels with its four probe
// triggers, 60 kinematic traffic cars with their trigger boxes driving along four lanes, and 300
// static colliders (road meshes, kerbs, buildings, signs and trigger zones). The step's cost is
// reported with its parts; "bookkeeping" is the trigger and collision pair work, "messages" the
// calls to components.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

using namespace holm;

namespace {

constexpr float kRoadLength = 1200;

// Drives a kinematic traffic holder along its lane and round again, as the game's path followers do.
class LaneDriver : public Behaviour {
 public:
  float speed = 10;
  void FixedUpdate() override {
    Vec3 p = transform().position();
    p.z += speed * Time::deltaTime();
    if (p.z > kRoadLength) p.z -= kRoadLength;
    transform().SetPosition(p);
  }
  // Counts what its trigger hears, as the traffic cars' scripts do.
  void OnTriggerEnter(Collider&) override { ++heard; }
  void OnTriggerExit(Collider&) override { --heard; }
  int heard = 0;
};

// Puts the player's car back at the start of the road when it reaches the end, speed kept.
class RoadLoop : public Behaviour {
 public:
  void FixedUpdate() override {
    Vec3 p = transform().position();
    if (p.z < kRoadLength - 40) return;
    p.z -= kRoadLength - 80;
    transform().SetPosition(p);
  }
};

GameObject* StaticBox(const Vec3& at, const Vec3& size, bool trigger) {
  GameObject* go = GameObject::Create("Static");
  go->transform().SetPosition(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  return go;
}

void BuildStatics(std::mt19937& rng) {
  // 20 road pieces of 60 m, four lanes wide, as triangle meshes.
  for (int i = 0; i < kRoadLength / 60; ++i) {
    GameObject* piece = GameObject::Create("Road");
    piece->transform().SetPosition({0, 0, i * 60.f});
    std::vector<Vec3> v;
    std::vector<int> t;
    for (int row = 0; row <= 6; ++row)
      for (float x : {-9.f, -4.5f, 0.f, 4.5f, 9.f}) v.push_back({x, 0, row * 10.f});
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 4; ++col) {
        const int a = row * 5 + col;
        t.insert(t.end(), {a, a + 5, a + 1, a + 1, a + 5, a + 6});
      }
    piece->AddComponent<MeshCollider>()->SetMesh(v, t);
  }
  std::uniform_real_distribution<float> along(0, kRoadLength);
  // 120 kerb stones on both sides, 100 buildings further out, 60 trigger zones over the road
  // (notices, speed limits, pickups, parking bays).
  for (int i = 0; i < 120; ++i) StaticBox({i % 2 ? 9.3f : -9.3f, 0.1f, along(rng)}, {0.3f, 0.2f, 5}, false);
  for (int i = 0; i < 100; ++i) StaticBox({i % 2 ? 25.f : -25.f, 6, along(rng)}, {12, 12, 12}, false);
  for (int i = 0; i < 60; ++i) StaticBox({(i % 4 - 1.5f) * 4.5f, 1, along(rng)}, {4, 2, 3}, true);
}

void BuildTraffic(std::mt19937& rng) {
  std::uniform_real_distribution<float> along(0, kRoadLength), pace(8, 14);
  for (int i = 0; i < 60; ++i) {
    GameObject* holder = GameObject::Create("Traffic");
    holder->SetLayer(Layers::NameToLayer("PatrolObject"));
    holder->transform().SetPosition({(i % 4 - 1.5f) * 4.5f, 0, along(rng)});
    auto* sensor = holder->AddComponent<BoxCollider>();
    sensor->SetTrigger(true);
    sensor->SetCenter({0, 1.5f, 2});
    sensor->SetSize({2, 2, 8});
    auto* body = holder->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    holder->AddComponent<LaneDriver>()->speed = pace(rng);
    GameObject* model = GameObject::Create("Car_Sedan1", &holder->transform());
    auto* hull = model->AddComponent<BoxCollider>();
    hull->SetCenter({0, 0.8f, 0});
    hull->SetSize({1.8f, 1.4f, 4.5f});
  }
}

VehicleController* BuildPlayer() {
  GameObject* car = GameObject::Create("PlayerCar");
  car->SetLayer(Layers::NameToLayer("Player"));
  car->transform().SetPosition({0, 0.2f, 5});  // between the traffic lanes
  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(1200);
  body->SetCenterOfMass({0, -1, 0});
  auto* hull = car->AddComponent<BoxCollider>();
  hull->SetCenter({0, 0.85f, 0});
  hull->SetSize({1.7f, 1.1f, 4.2f});
  auto* controller = car->AddComponent<VehicleController>();
  GameObject* wheels = GameObject::Create("Wheel Colliders", &car->transform());
  GameObject* probes = GameObject::Create("Car_Collider", &car->transform());
  for (int i = 0; i < 4; ++i) {
    const Vec3 spot((i % 2 ? 0.75f : -0.75f), 0.35f, i < 2 ? 1.3f : -1.3f);
    GameObject* wheel = GameObject::Create("Wheel", &wheels->transform());
    wheel->transform().SetLocalPosition(spot);
    controller->SetWheel(i, wheel->AddComponent<WheelCollider>(), nullptr);
    GameObject* probe = GameObject::Create("Probe", &probes->transform());
    probe->transform().SetLocalPosition({spot.x, 0.3f, spot.z * 1.45f});
    auto* box = probe->AddComponent<BoxCollider>();
    box->SetSize(Vec3(0.2f));
    box->SetTrigger(true);
  }
  VehicleSettings settings = controller->settings();
  settings.maxForwardSpeed = 16;
  controller->SetSettings(settings);
  controller->SetThrottle(1);
  car->AddComponent<RoadLoop>();
  return controller;
}

struct Stage {
  Stage() {
    std::mt19937 rng(7);
    BuildStatics(rng);
    BuildTraffic(rng);
    player = BuildPlayer();
    engine.RunFrames(100, Time::fixedDeltaTime());  // everything settled and moving
  }
  Engine engine;
  PhysicsSystem physics{engine};
  VehicleController* player = nullptr;
};

// The physics step alone (timed by the step itself); the frame around it runs untimed.
void BM_PhysicsStep(benchmark::State& state) {
  Stage stage;
  PhysicsStepTimings sum;
  for (auto _ : state) {
    stage.engine.Frame(Time::fixedDeltaTime());
    const PhysicsStepTimings& t = stage.physics.lastTimings();
    const double total = t.syncMs + t.simulateMs + t.writeBackMs + t.contactsMs + t.messagesMs;
    state.SetIterationTime(total / 1000);
    sum.syncMs += t.syncMs;
    sum.simulateMs += t.simulateMs;
    sum.writeBackMs += t.writeBackMs;
    sum.contactsMs += t.contactsMs;
    sum.messagesMs += t.messagesMs;
    sum.pairs += t.pairs;
    sum.events += t.events;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["sync_us"] = sum.syncMs * 1000 / n;
  state.counters["simulate_us"] = sum.simulateMs * 1000 / n;
  state.counters["writeback_us"] = sum.writeBackMs * 1000 / n;
  state.counters["bookkeeping_us"] = sum.contactsMs * 1000 / n;
  state.counters["messages_us"] = sum.messagesMs * 1000 / n;
  state.counters["pairs"] = sum.pairs / n;
  state.counters["events"] = sum.events / n;
  state.counters["colliders"] = stage.physics.colliderCount();
  state.counters["bodies"] = stage.physics.bodyCount();
}
BENCHMARK(BM_PhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A whole fixed step as the frame loop runs it: every FixedUpdate (traffic, the car's wheels and
// tyres) and the physics step.
void BM_FixedStepWithScripts(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) stage.engine.Frame(Time::fixedDeltaTime());
  state.counters["player_speed"] = stage.player->forwardSpeed();
}
BENCHMARK(BM_FixedStepWithScripts)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
