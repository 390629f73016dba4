/*
 * Drives a real engine frame by frame and compares the lifecycle calls it makes with an expected,
 * ordered list. Components append "tag.Phase" strings to the list behind Calls(), which outlives a
 * single test, so the fixture empties it first and tests empty it again to look at one stage
 * alone. Awake, OnEnable and immediate destruction show up without a frame; Start, the frame
 * phases and deferred destruction need engine.Frame. A fixed step is 0.02 s, so shorter frames can
 * pass without a FixedUpdate.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"

using namespace holm;
using namespace holm::test;
using Strings = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  Engine engine;
};

TEST_F(Lifecycle, AddComponentWakesAtOnceAndStartsBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("a");
  // The tag is set after AddComponent, so the first calls carry the default tag.
  AddRecorder(go, "a");
  EXPECT_EQ(Calls(), (Strings{"r.Awake", "r.OnEnable"}));
  Calls().clear();
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", &parent->transform());
  // The child's own active flag is untouched; the inactive parent alone holds back Awake and
  // OnEnable.
  AddRecorder(child, "c");
  EXPECT_TRUE(Calls().empty());
  engine.Frame(0.01f);
  EXPECT_TRUE(Calls().empty());
  parent->SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"c.Awake", "c.OnEnable"}));
  Calls().clear();
  // Awake happens once in a component's life, so this second round gives only the OnDisable and
  // OnEnable pair. Start is absent because no frame has run since the activation.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourStartsOnlyWhenEnabled) {
  GameObject* go = GameObject::Create("a");
  auto* r = AddRecorder(go, "a");
  r->SetEnabled(false);
  Calls().clear();
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{}));
  r->SetEnabled(true);
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Switched off before its Start, a component waits; any way of switching it back on starts it.
TEST_F(Lifecycle, AComponentSwitchedOffBeforeItsStartStartsWhenBackOn) {
  const std::vector<std::pair<std::string, std::function<void(GameObject&, Recorder&, bool)>>> switches = {
      {"its enabled flag", [](GameObject&, Recorder& r, bool on) { r.SetEnabled(on); }},
      {"its object", [](GameObject& go, Recorder&, bool on) { go.SetActive(on); }},
      {"its parent", [](GameObject& go, Recorder&, bool on) { go.transform().parent()->gameObject().SetActive(on); }},
  };
  for (const auto& [way, turn] : switches) {
    SCOPED_TRACE(way);
    GameObject* parent = GameObject::Create("p");
    GameObject* go = GameObject::Create("a", &parent->transform());
    Recorder* r = AddRecorder(go, "a");
    turn(*go, *r, false);
    // Several frames go by while it is off. Had Start run or been forgotten in them, it would be
    // missing from the list expected after switching on.
    engine.RunFrames(3, 0.02f);
    Calls().clear();
    turn(*go, *r, true);
    engine.Frame(0.02f);
    EXPECT_EQ(Calls(), (Strings{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    // The recorder is enabled again by now, so leaving it alive would mix its frame calls into the
    // next way's list.
    DestroyImmediate(parent);
  }
}

namespace {
class Named : public Behaviour {
 public:
  std::string tag;
  void Append(const char* phase) { Calls().push_back(tag + "." + phase); }
};
class UpdateOnly : public Named {
 public:
  void Update() override { Append("Update"); }
};
class LateOnly : public Named {
 private:
  void LateUpdate() override { Append("LateUpdate"); }
};
class FixedAndInherited : public UpdateOnly {
 public:
  void FixedUpdate() override { Append("FixedUpdate"); }
};
// Made in the first Update: it starts in the next frame, behind the older components.
class Spawner : public UpdateOnly {
 public:
  void Update() override {
    UpdateOnly::Update();
    if (spawned) return;
    spawned = true;
    auto* late = GameObject::Create("late")->AddComponent<FixedAndInherited>();
    late->tag = "n";
  }
  bool spawned = false;
};
}  // namespace

// The phase mask is worked out at compile time from what a class overrides. Append is no phase
// method, so Named stays at 0.
static_assert(FramePhasesOf<Behaviour>() == 0);
static_assert(FramePhasesOf<Named>() == 0);
static_assert(FramePhasesOf<UpdateOnly>() == kUpdatePhase);
static_assert(FramePhasesOf<LateOnly>() == kLateUpdatePhase, "a private override counts");
static_assert(FramePhasesOf<FixedAndInherited>() == (kFixedUpdatePhase | kUpdatePhase), "overrides are inherited");
static_assert(FramePhasesOf<Recorder>() == kAllFramePhases);

// Calls are ordered by phase first and by creation second: a is the oldest, yet it comes after the
// Update calls because LateUpdate is its only phase. c and d share one object and still count
// separately. Only e records Start.
TEST_F(Lifecycle, EachPhaseCallsItsComponentsInCreationOrder) {
  auto add = [](auto* component, const char* tag) { component->tag = tag; };
  add(GameObject::Create("a")->AddComponent<LateOnly>(), "a");
  add(GameObject::Create("b")->AddComponent<Spawner>(), "b");
  GameObject* c = GameObject::Create("c");
  add(c->AddComponent<FixedAndInherited>(), "c");
  auto* d = c->AddComponent<UpdateOnly>();
  add(d, "d");
  AddRecorder(GameObject::Create("e"), "e");
  Calls().clear();
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{"e.Start", "c.FixedUpdate", "e.FixedUpdate", "b.Update", "c.Update", "d.Update",
                              "e.Update", "a.LateUpdate", "e.LateUpdate"}));
  Calls().clear();
  // Dropping one component must not disturb the order of the others. The spawned n was made last,
  // so it closes the FixedUpdate and Update groups.
  d->SetEnabled(false);
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{"c.FixedUpdate", "e.FixedUpdate", "n.FixedUpdate", "b.Update", "c.Update", "e.Update",
                              "n.Update", "a.LateUpdate", "e.LateUpdate"}));
}

TEST_F(Lifecycle, DeferredDestroyStaysInTreeUntilEndOfFrame) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  AddRecorder(child, "c");
  Handle<GameObject> handle(child);
  // Gets Start out of the way. With the 0.005 s frame below, 0.015 s pass in all, less than one
  // fixed step, so no FixedUpdate is expected.
  engine.Frame(0.01f);
  Calls().clear();

  // Only marks the child: handle, parent link and name lookup keep working until the frame ends,
  // and the child still gets its Update and LateUpdate.
  Destroy(child);
  EXPECT_TRUE(handle);
  EXPECT_EQ(root->transform().Find("child"), &child->transform());
  EXPECT_EQ(GameObject::Find("child"), child);
  engine.Frame(0.005f);
  EXPECT_EQ(Calls(), (Strings{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(root->transform().childCount(), 0);
}

// The subtree is gone over twice, parent first each time: one pass disables, the next destroys, so
// an OnDestroy runs when the whole subtree is already disabled.
TEST_F(Lifecycle, DestroyImmediateTakesTheWholeSubtree) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  AddRecorder(root, "p");
  AddRecorder(child, "c");
  Handle<Recorder> childRecorder(child->GetComponent<Recorder>());
  Calls().clear();
  DestroyImmediate(root);
  EXPECT_EQ(Calls(), (Strings{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(engine.world().objectCount(), 0u);
  engine.Frame(0.01f);  // nothing left to call
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* r = AddRecorder(go, "a");
  Destroy(r);
  EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
  engine.Frame(0.01f);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), go);
}

class SelfDestroyer : public Behaviour {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    Destroy(&gameObject());
  }
};

TEST_F(Lifecycle, DestroyDuringUpdateIsSafeAndHappensOnce) {
  // Ten of them, so that each request but the last is made with further Update calls still to
  // come. The second frame would reach objects left behind in the update list.
  for (int i = 0; i < 10; ++i) GameObject::Create("s" + std::to_string(i))->AddComponent<SelfDestroyer>();
  engine.Frame(0.01f);
  EXPECT_EQ(engine.world().objectCount(), 0u);
  engine.Frame(0.01f);
}

// Fixed steps count scaled time: 50 frames of 0.02 s are 1 s and 50 steps; at scale 0.1 they are
// 0.1 s and 5 steps; at scale 0 no time adds up.
TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  GameObject* go = GameObject::Create("a");
  AddRecorder(go, "a");
  auto fixedCount = [] { return std::count(Calls().begin(), Calls().end(), std::string("a.FixedUpdate")); };
  Calls().clear();
  engine.RunFrames(50, 0.02f);  // one second
  EXPECT_EQ(fixedCount(), 50);
  Calls().clear();
  Time::SetTimeScale(0.1f);
  engine.RunFrames(50, 0.02f);
  EXPECT_EQ(fixedCount(), 5);
  Calls().clear();
  Time::SetTimeScale(0);
  engine.RunFrames(50, 0.02f);
  EXPECT_EQ(fixedCount(), 0);
}

TEST_F(Lifecycle, FindAndFindObjectOfTypeSeeOnlyActiveObjects) {
  GameObject* a = GameObject::Create("Target");
  AddRecorder(a, "a");
  EXPECT_EQ(GameObject::Find("Target"), a);
  EXPECT_EQ(FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("Target"), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}
