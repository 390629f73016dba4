/*
 * Drives a real Engine frame by frame and checks which lifecycle calls reach components, in what
 * order, and when destroyed objects disappear. Recorder components append each call to the shared
 * log behind Calls(), and a test compares the whole log with an expected list, so an extra or
 * missing call fails it. Tests clear the log between phases so that each comparison covers one
 * step.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"

using namespace holm;
using namespace holm::test;
using Strings = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  // The log is a static that outlives a test, so calls left by an earlier one are dropped before
  // the body runs.
  void SetUp() override { Calls().clear(); }
  Engine engine;
};

TEST_F(Lifecycle, AddComponentWakesAtOnceAndStartsBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("a");
  // The tag is set after AddComponent, so the first calls carry the default tag.
  AddRecorder(go, "a");
  EXPECT_EQ(Calls(), (Strings{"r.Awake", "r.OnEnable"}));
  Calls().clear();
  // 0.02 s is just enough for one fixed step, which is why FixedUpdate shows up once, after Start
  // and ahead of Update.
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Waking depends on the whole parent chain: the child is active itself, but its inactive parent
// holds back Awake. Later toggles repeat only OnEnable and OnDisable, since Awake runs once.
TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", &parent->transform());
  AddRecorder(child, "c");
  EXPECT_TRUE(Calls().empty());
  engine.Frame(0.01f);
  EXPECT_TRUE(Calls().empty());
  parent->SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"c.Awake", "c.OnEnable"}));
  Calls().clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Calls(), (Strings{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourStartsOnlyWhenEnabled) {
  GameObject* go = GameObject::Create("a");
  auto* r = AddRecorder(go, "a");
  r->SetEnabled(false);
  // Drops Awake, OnEnable and the OnDisable caused by switching off, so the next frame must log
  // nothing at all.
  Calls().clear();
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{}));
  r->SetEnabled(true);
  engine.Frame(0.02f);
  EXPECT_EQ(Calls(), (Strings{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DeferredDestroyStaysInTreeUntilEndOfFrame) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  AddRecorder(child, "c");
  Handle<GameObject> handle(child);
  // Gets Start out of the way. It also leaves 0.01 s towards the next fixed step; with the 0.005 s
  // frame below that makes 0.015 s, under 0.02 s, so no FixedUpdate is expected.
  engine.Frame(0.01f);
  Calls().clear();

  Destroy(child);
  EXPECT_TRUE(handle);
  EXPECT_EQ(root->transform().Find("child"), &child->transform());
  EXPECT_EQ(GameObject::Find("child"), child);
  engine.Frame(0.005f);
  // The doomed object still gets its full last frame, and teardown follows LateUpdate.
  EXPECT_EQ(Calls(), (Strings{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(Lifecycle, DestroyImmediateTakesTheWholeSubtree) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  AddRecorder(root, "p");
  AddRecorder(child, "c");
  Handle<Recorder> childRecorder(child->GetComponent<Recorder>());
  Calls().clear();
  DestroyImmediate(root);
  // All OnDisable calls in the subtree come before the first OnDestroy, parent ahead of child in
  // both passes.
  EXPECT_EQ(Calls(), (Strings{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(engine.world().objectCount(), 0u);
  engine.Frame(0.01f);  // nothing left to call
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* r = AddRecorder(go, "a");
  Destroy(r);
  // Destroy on a component is deferred too, so the lookup still succeeds until the frame ends.
  EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
  engine.Frame(0.01f);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), go);
}

// Queues its own object for destruction while the engine is still going through the Update calls.
class SelfDestroyer : public Behaviour {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    Destroy(&gameObject());
  }
};

TEST_F(Lifecycle, DestroyDuringUpdateIsSafeAndHappensOnce) {
  for (int i = 0; i < 10; ++i) GameObject::Create("s" + std::to_string(i))->AddComponent<SelfDestroyer>();
  engine.Frame(0.01f);
  EXPECT_EQ(engine.world().objectCount(), 0u);
  engine.Frame(0.01f);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  GameObject* go = GameObject::Create("a");
  AddRecorder(go, "a");
  auto fixedCount = [] { return std::count(Calls().begin(), Calls().end(), std::string("a.FixedUpdate")); };
  Calls().clear();
  engine.RunFrames(50, 0.02f);  // one second
  EXPECT_EQ(fixedCount(), 50);
  Calls().clear();
  // 50 frames of 0.02 s at scale 0.1 advance scaled time by 0.1 s, which holds 5 fixed steps. At
  // scale 0 no time builds up, so none run.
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
