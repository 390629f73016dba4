// Any bytes as a template file, instantiated under a turned parent and loaded as a scene, with
// component types of every field kind and nested templates (one of which leads back to the input)
// to reach. Nothing may crash, and no reference may be left pointing at a freed object.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/template/TemplateSceneBuilder.h"
#include "fuzz/FreshDataHome.h"

using namespace holm;

namespace {

enum class Mode : int { Idle, Drive, Park };

class FuzzPart : public Behaviour {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Vec3 offset{0};
  Vec4 colour{1};
  Quat turn{1, 0, 0, 0};
  Mode mode = Mode::Idle;
  std::vector<int> list;
  Handle<GameObject> target;
  Handle<Transform> anchor;
  Handle<FuzzPart> peer;
  std::vector<Handle<Transform>> points;
  float limited = 0;

  static void Describe(ComponentTypeBuilder<FuzzPart>& t) {
    t.Field("count", &FuzzPart::count).Field("speed", &FuzzPart::speed).Field("flag", &FuzzPart::flag);
    t.Field("label", &FuzzPart::label).Field("offset", &FuzzPart::offset).Field("colour", &FuzzPart::colour);
    t.Field("turn", &FuzzPart::turn).Field("mode", &FuzzPart::mode).Field("list", &FuzzPart::list);
    t.Field("target", &FuzzPart::target).Field("anchor", &FuzzPart::anchor).Field("peer", &FuzzPart::peer);
    t.Field("points", &FuzzPart::points);
    t.Property<float>(
        "limited", [](const FuzzPart& p) { return p.limited; },
        [](FuzzPart& p, const float& v) { p.limited = std::clamp(v, -1.f, 1.f); });
  }
  void Awake() override { Check(); }
  void Start() override { Check(); }
  void Update() override { Check(); }

 private:
  // Reads through every reference that is set, so one left pointing at freed memory is caught.
  void Check() const {
    size_t touched = 0;
    if (target) touched += target->name.size();
    if (anchor) touched += anchor->gameObject().name.size();
    if (peer) touched += peer->label.size();
    for (const auto& p : points)
      if (p) touched += p->gameObject().name.size();
    sink = touched;
  }
  static inline volatile size_t sink = 0;
};

class FuzzMarker : public Component {
 public:
  int size = 0;
  static void Describe(ComponentTypeBuilder<FuzzMarker>& t) { t.Field("size", &FuzzMarker::size); }
};

constexpr const char* kInput = "Fuzz/Input";

// The frame loop's lifecycle phases, run on a world of the harness's own.
struct Harness {
  Harness() : scenes(world) {
    World::SetCurrent(&world);
    Log::SetConsoleLevel(spdlog::level::off);
    ComponentRegistry::Get().Add<FuzzPart>("FuzzPart");
    ComponentRegistry::Get().Add<FuzzMarker>("FuzzMarker");
    root = std::filesystem::temp_directory_path() / ("holm-template-fuzz-" + std::to_string(::getpid()));
    Write("Prefabs/Part", R"({ "name": "Part", "components": [ { "type": "FuzzPart", "anchor": "Hub" } ],
      "children": [ { "name": "Hub", "components": [ { "type": "FuzzPart", "target": "", "points": ["."] } ] },
                    { "name": "Off", "active": false, "children": [ { "template": "Prefabs/Leaf" } ] } ] })");
    Write("Prefabs/Leaf", R"({ "components": [ { "type": "FuzzMarker", "size": 2 } ] })");
    Write("Prefabs/Back", R"({ "children": [ { "template": "Fuzz/Input" } ] })");
    ResourceStore& store = ResourceStore::Get();
    store.Mount(root);
    // The input is a template of the store too, so it can be nested, and can nest itself.
    store.SetLoader<Template>([this](ResourceStore& s, const std::string& path) {
      return path == kInput ? Template::Parse(input, path) : Template::FromStore(s, path);
    });
    InstallTemplateSceneBuilder(scenes);
  }
  ~Harness() { std::filesystem::remove_all(root); }

  void Write(const std::string& path, const std::string& text) {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  void Frame() {
    world.RunPendingStarts();
    world.RunUpdate();
    world.RunLateUpdate();
    world.FlushDestroys();
  }

  World world;
  SceneManager scenes;
  std::filesystem::path root;
  std::string input;
};

}  // namespace

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  harness.input.assign(reinterpret_cast<const char*>(data), size);
  ResourceStore::Get().ClearCache();

  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPositionAndRotation({3, 0, -2}, Math::Euler(10, 70, 0));
  parent->transform().SetLocalScale({2, 1, 0.5f});
  Instantiate(kInput, &parent->transform(), size % 2 == 1);
  harness.Frame();
  DestroyImmediate(parent);

  harness.scenes.LoadScene(kInput);
  harness.Frame();
  return 0;
}
