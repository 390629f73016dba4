// Making a 200-object template: 20 instances of a nested 9-object part with overrides, fields and
// references, plus 19 plain objects. Reading the file and cloning the live result are measured
// beside it for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/template/TemplateInstantiator.h"

using namespace holm;

namespace {

class BenchPart : public Behaviour {
 public:
  float speed = 0;
  Vec3 offset{0};
  std::string label;
  Handle<GameObject> target;
  std::vector<Handle<Transform>> points;
  // The names given here are the keys that kSegment and the overrides in Road use, so they have to
  // stay in step.
  static void Describe(ComponentTypeBuilder<BenchPart>& t) {
    t.Field("speed", &BenchPart::speed).Field("offset", &BenchPart::offset).Field("label", &BenchPart::label);
    t.Field("target", &BenchPart::target).Field("points", &BenchPart::points);
  }
};

// Nine objects: Segment, Left, Right, Lamp, Bulb, Sign and three coins. Lamp's points name Left
// and Right, which are its siblings, so those paths are written from Segment and not from Lamp.
constexpr const char* kSegment = R"({ "name": "Segment",
  "components": [ { "type": "BenchPart", "speed": 4, "offset": [0, 1, 0], "label": "segment", "target": "Lamp/Bulb" } ],
  "children": [
    { "name": "Left", "transform": { "position": [-2, 0, 0] } },
    { "name": "Right", "transform": { "position": [2, 0, 0] } },
    { "name": "Lamp", "transform": { "position": [0, 3, 0], "euler": [0, 90, 0] },
      "components": [ { "type": "BenchPart", "points": ["Left", "Right", "Lamp/Bulb"] } ],
      "children": [ { "name": "Bulb", "active": false } ] },
    { "name": "Sign", "layer": "TrafficLightObject", "components": [ { "type": "BenchPart", "label": "sign" } ] },
    { "name": "Coin1" }, { "name": "Coin2" }, { "name": "Coin3" } ] })";

// 20 segments of 9 objects, 19 props and the root itself give 180 + 19 + 1 = 200, the number that
// BM_InstantiateTemplate200 checks. A change to either loop or to kSegment has to keep that sum.
std::string Road() {
  std::string children;
  for (int i = 0; i < 20; ++i) {
    if (i) children += ",";
    // Segment i stands at z = i * 10, so the last one is at 190. The override touches two fields
    // of Sign's BenchPart and does not mention its label; target names Segment0, which for i > 0
    // lies outside the segment being overridden.
    children +=
        R"({ "template": "Prefabs/Bench/Segment", "name": "Segment)" + std::to_string(i) +
        R"(", "transform": { "position": [0, 0, )" + std::to_string(i * 10) +
        R"(] }, "overrides": [ { "path": "Sign", "type": "BenchPart", "fields": { "speed": 2, "target": "Segment0" } } ] })";
  }
  // The comma can lead each prop because the segments before it have already made the list
  // non-empty.
  for (int i = 0; i < 19; ++i) children += R"(, { "name": "Prop)" + std::to_string(i) + R"(" })";
  return R"({ "name": "Road", "children": [ )" + children + " ] }";
}

class Fixture {
 public:
  // The order matters: both files are written and their folder is mounted before Load asks for
  // Road. BenchPart is registered ahead of that, since both files name it.
  Fixture() {
    Log::SetConsoleLevel(spdlog::level::warn);
    ComponentRegistry::Get().Add<BenchPart>("BenchPart");
    Write("Prefabs/Bench/Segment", kSegment);
    Write("Prefabs/Bench/Road", Road());
    ResourceStore::Get().Mount(_root);
    road = Template::Load("Prefabs/Bench/Road");
  }
  ~Fixture() { std::filesystem::remove_all(_root); }

  // Declared before road, so it is made first and destroyed last; the instances live in its world.
  Engine engine;
  std::shared_ptr<Template> road;

 private:
  void Write(const std::string& path, const std::string& text) {
    const auto file = _root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path _root = std::filesystem::temp_directory_path() / "holm-template-bench";
};

int CountObjects(const Transform& t) {
  int n = 1;
  for (const Transform* child : t.children()) n += CountObjects(*child);
  return n;
}

// As a frame would: the copy goes, and the world forgets its empty slots and pending starts.
void Discard(Fixture& f, GameObject* copy) {
  DestroyImmediate(copy);
  f.engine.world().FlushDestroys();
}

void BM_InstantiateTemplate200(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    GameObject* road = TemplateInstantiator::Instantiate(*f.road);
    state.PauseTiming();
    if (CountObjects(road->transform()) != 200) state.SkipWithError("the template does not make 200 objects");
    Discard(f, road);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_ParseTemplate200(benchmark::State& state) {
  // The fixture is here for its registration and its mounted Segment file; the road it has loaded
  // is not used.
  Fixture f;
  const std::string text = Road();
  for (auto _ : state) benchmark::DoNotOptimize(Template::Parse(text, "Prefabs/Bench/Road"));
}
BENCHMARK(BM_ParseTemplate200)->Unit(benchmark::kMicrosecond);

void BM_CloneLive200(benchmark::State& state) {
  Fixture f;
  // Made once and kept for the whole run; only its copies are discarded.
  GameObject* original = TemplateInstantiator::Instantiate(*f.road);
  for (auto _ : state) {
    GameObject* copy = Instantiate(*original);
    state.PauseTiming();
    Discard(f, copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CloneLive200)->Unit(benchmark::kMicrosecond);

}  // namespace
