#pragma once
// A scratch resource root for template files, a probe component with fields and references, and
// the lifecycle calls it records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "tests/support/TempDir.h"
#include "tests/support/WriteResource.h"

namespace holm::test {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class Probe : public Behaviour {
 public:
  std::string label;
  int count = 0;
  Vec3 offset{0};
  Handle<GameObject> target;
  Handle<Transform> anchor;
  Handle<Probe> peer;
  std::vector<Handle<Transform>> points;
  bool targetSetAtAwake = false;

  static void Describe(ComponentTypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label).Field("count", &Probe::count).Field("offset", &Probe::offset);
    t.Field("target", &Probe::target).Field("anchor", &Probe::anchor).Field("peer", &Probe::peer);
    t.Field("points", &Probe::points);
  }
  void Awake() override {
    targetSetAtAwake = static_cast<bool>(target);
    Calls().push_back(label + ".Awake");
  }
  void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
  void Start() override { Calls().push_back(label + ".Start"); }
  void Update() override { Calls().push_back(label + ".Update"); }
};

// Not a Behaviour: it cannot be switched off.
class Marker : public Component {
 public:
  int size = 0;
  static void Describe(ComponentTypeBuilder<Marker>& t) { t.Field("size", &Marker::size); }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Get().Add<Probe>("Probe");
    ComponentRegistry::Get().Add<Marker>("Marker");
    Calls().clear();
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().Mount(_root.path());
  }
  void TearDown() override { ResourceStore::Get().UnmountAll(); }

  // Writes `path`.json under the scratch root; the store forgets what it had cached.
  void Write(const std::string& path, const std::string& text) { WriteResource(_root.path(), path, text); }

  static Probe* ProbeAt(GameObject* root, const std::string& path) {
    Transform* t = path.empty() ? &root->transform() : root->transform().Find(path);
    return t ? t->gameObject().GetComponent<Probe>() : nullptr;
  }

  Engine engine;

 private:
  TempDir _root;
};

}  // namespace holm::test
