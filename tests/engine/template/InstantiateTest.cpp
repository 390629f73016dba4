/*
 * Checks what Instantiate builds from valid templates: nested instances, overrides, references,
 * placement, wake order, caching and the object budget. Template text is written to the scratch
 * root, instantiated, and the resulting tree is inspected through Probe components, whose handles
 * show what each reference resolved to. The main rule under test is scope: a reference is looked
 * up from the root of the file that wrote it, even when the object it sits on came from another
 * file.
 */
#include "TemplateFixture.h"
#include "engine/core/Time.h"

using namespace holm;
using namespace holm::test;
using Strings = std::vector<std::string>;

namespace {

// References here are written relative to the wheel, so "Hub" must mean the hub of whichever copy
// is being built.
constexpr const char* kWheel = R"({
  "name": "Wheel", "transform": { "euler": [0, 0, 90] },
  "components": [ { "type": "Probe", "label": "wheel", "anchor": "Hub" } ],
  "children": [
    { "name": "Hub", "components": [ { "type": "Probe", "label": "hub", "count": 1, "target": "" } ] },
    { "name": "Rim", "components": [ { "type": "Probe", "label": "rim", "peer": "Hub" } ] } ] })";

// Uses the wheel twice, with changes only to the front one, so the rear copy shows whether
// anything leaks between them. Three overrides hit the same Hub probe: count goes 1, 3, 4 and
// points ends as the last list given, while label and target from the first override survive
// because later ones do not mention them.
constexpr const char* kCar = R"({
  "name": "Car", "layer": "PatrolObject",
  "children": [
    { "name": "Body", "components": [ { "type": "Probe", "label": "body", "target": "Wheel_Front_L/Hub",
        "points": ["Wheel_Front_L", "Wheel_Rear_L/Rim", "."] } ] },
    { "template": "Prefabs/Wheel", "name": "Wheel_Front_L", "transform": { "position": [-0.8, 0.35, 1.4] },
      "overrides": [
        { "path": "Hub", "type": "Probe", "fields": { "label": "front-hub", "count": 3, "target": "Body" } },
        { "path": "Hub", "type": "Probe", "fields": { "count": 4, "points": ["Body"] } },
        { "path": "Hub", "type": "Probe", "fields": { "points": ["Body", "Wheel_Rear_L"] } },
        { "path": "Rim", "active": false, "type": "Probe", "fields": { "peer": null } } ],
      "components": [ { "type": "Probe", "label": "front-extra", "target": "Body" } ],
      "children": [ { "name": "Brake", "components": [ { "type": "Probe", "label": "brake",
                                                          "peer": "Wheel_Front_L/Hub" } ] } ] },
    { "template": "Prefabs/Wheel", "name": "Wheel_Rear_L", "transform": { "position": [-0.8, 0.35, -1.4] } } ] })";

}  // namespace

TEST_F(TemplateTest, NestedInstancesResolveTheirOwnReferencesAndOverridesResolveAgainstTheOuterRoot) {
  Write("Prefabs/Wheel", kWheel);
  Write("Prefabs/Car", kCar);
  LogCapture log;
  GameObject* car = Instantiate("Prefabs/Car");
  ASSERT_NE(car, nullptr);
  // The streamed part is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_EQ(car->name, "Car");
  EXPECT_EQ(car->layer(), Layers::NameToLayer("PatrolObject"));

  Transform* front = car->transform().Find("Wheel_Front_L");
  Transform* rear = car->transform().Find("Wheel_Rear_L");
  // Both pointers are dereferenced below, so a missing wheel has to stop the test here.
  ASSERT_TRUE(front && rear);
  // The instance's placement: position from the outer file, rotation kept from the nested one.
  EXPECT_EQ(front->localPosition(), Vec3(-0.8f, 0.35f, 1.4f));
  // The outer file gives only a position for this instance. A transform block therefore replaces
  // just the parts it names, and the wheel's own 90 degrees remain.
  EXPECT_NEAR(front->localEulerAngles().z, 90, 1e-3);

  // Each copy of the wheel resolves its references inside itself.
  EXPECT_EQ(ProbeAt(car, "Wheel_Front_L")->anchor.Get(), front->Find("Hub"));
  EXPECT_EQ(ProbeAt(car, "Wheel_Rear_L")->anchor.Get(), rear->Find("Hub"));
  // Both wheels contain a Hub; the rear rim must get the rear one, not the first found in the car.
  EXPECT_EQ(ProbeAt(car, "Wheel_Rear_L/Rim")->peer.Get(), ProbeAt(car, "Wheel_Rear_L/Hub"));
  Probe* rearHub = ProbeAt(car, "Wheel_Rear_L/Hub");
  EXPECT_EQ(rearHub->label, "hub");
  EXPECT_EQ(rearHub->count, 1);
  // The wheel file's own target leads to the root of that wheel copy, not to the car around it.
  EXPECT_EQ(rearHub->target.Get(), &rear->gameObject());

  // Overrides change only the front wheel; their references start at the car; the later one wins.
  Probe* frontHub = ProbeAt(car, "Wheel_Front_L/Hub");
  EXPECT_EQ(frontHub->label, "front-hub");
  // The wheel file says 1 and the two overrides say 3 and then 4; they are applied in the order
  // written.
  EXPECT_EQ(frontHub->count, 4);
  EXPECT_EQ(frontHub->target.Get(), &car->transform().Find("Body")->gameObject());
  // An overridden list is replaced as a whole. Appending would give three entries, with Body
  // twice.
  EXPECT_EQ(frontHub->points, (std::vector<Handle<Transform>>{car->transform().Find("Body"), rear}));
  EXPECT_FALSE(front->Find("Rim")->gameObject().activeSelf());
  EXPECT_FALSE(ProbeAt(car, "Wheel_Front_L/Rim")->peer);  // cleared after the nested file set it
  EXPECT_TRUE(rear->Find("Rim")->gameObject().activeSelf());

  // Components and children added to the instance belong to the outer file.
  auto frontProbes = front->gameObject().GetComponents<Probe>();
  // The wheel's own probe comes first and the one added by the car second, which is why index 1 is
  // checked below.
  ASSERT_EQ(frontProbes.size(), 2u);
  EXPECT_EQ(frontProbes[1]->label, "front-extra");
  EXPECT_EQ(frontProbes[1]->target.Get(), &car->transform().Find("Body")->gameObject());
  // The path begins with the wheel's name because Brake is written in the car file, although it
  // hangs under the wheel.
  EXPECT_EQ(ProbeAt(car, "Wheel_Front_L/Brake")->peer.Get(), frontHub);

  // References from the outer file reach into the nested instances.
  Probe* body = ProbeAt(car, "Body");
  EXPECT_EQ(body->target.Get(), &front->Find("Hub")->gameObject());
  ASSERT_EQ(body->points.size(), 3u);
  EXPECT_EQ(body->points[0].Get(), front);
  EXPECT_EQ(body->points[1].Get(), rear->Find("Rim"));
  // The "." entry stands for the root of the file, here the car itself.
  EXPECT_EQ(body->points[2].Get(), &car->transform());

  // A second copy points into itself, not into the first.
  GameObject* second = Instantiate("Prefabs/Car");
  ASSERT_NE(second, nullptr);
  // Handles must be resolved anew for each copy. If they were kept in the cached template, the
  // second car would point at parts of the first.
  EXPECT_EQ(ProbeAt(second, "Body")->target.Get(), &second->transform().Find("Wheel_Front_L/Hub")->gameObject());
  EXPECT_EQ(ProbeAt(second, "Wheel_Front_L/Hub")->target.Get(), &second->transform().Find("Body")->gameObject());
}

// The override gives no path and so applies to the root. Its "Rim" is looked up from the variant's
// root, which is also the wheel's root, and the anchor set by the wheel file is left alone.
TEST_F(TemplateTest, ARootThatIsAnInstanceMakesAVariant) {
  Write("Prefabs/Wheel", kWheel);
  Write("Prefabs/WheelRed", R"({ "template": "Prefabs/Wheel",
    "overrides": [ { "type": "Probe", "fields": { "label": "red", "target": "Rim" } } ] })");
  GameObject* red = Instantiate("Prefabs/WheelRed");
  ASSERT_NE(red, nullptr);
  // The variant gives no name, so it is called after the last part of its own path and not "Wheel"
  // as in the file it builds on.
  EXPECT_EQ(red->name, "WheelRed");
  EXPECT_EQ(ProbeAt(red, "")->label, "red");
  EXPECT_EQ(ProbeAt(red, "")->target.Get(), &red->transform().Find("Rim")->gameObject());
  EXPECT_EQ(ProbeAt(red, "")->anchor.Get(), red->transform().Find("Hub"));
}

TEST_F(TemplateTest, LocalPlacementByDefaultWorldPlacementOnRequest) {
  Write("Prefabs/Marker", R"({ "transform": { "position": [1, 2, 3], "euler": [0, 45, 0], "scale": [2, 2, 2] },
                               "children": [ { "name": "Tip", "transform": { "position": [0, 0, 1] } } ] })");
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Math::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});

  GameObject* local = Instantiate("Prefabs/Marker", &parent->transform());
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->transform().parent(), &parent->transform());
  EXPECT_EQ(local->transform().localPosition(), Vec3(1, 2, 3));
  // The local point is scaled to (2, 4, 6), turned by the 90 degree yaw to (6, 4, -2), and moved
  // by 10 along x to (16, 4, -2).
  const Vec3 expected = parent->transform().TransformPoint({1, 2, 3});
  EXPECT_NEAR(glm::distance(local->transform().position(), expected), 0, 1e-4);
  // Yaw adds up under the parent: 90 + 45 = 135.
  EXPECT_NEAR(local->transform().eulerAngles().y, 135, 1e-3);

  // With the last argument true the file's placement is read as world placement, so the parent's
  // move, turn and scale must be cancelled out.
  GameObject* world = Instantiate("Prefabs/Marker", &parent->transform(), true);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->transform().parent(), &parent->transform());
  EXPECT_NEAR(glm::distance(world->transform().position(), Vec3(1, 2, 3)), 0, 1e-4);
  EXPECT_NEAR(world->transform().eulerAngles().y, 45, 1e-3);
  // The parent already scales by 2, so a world scale of 2 needs a local scale of 1; leaving the
  // file's 2 in place would give 4.
  EXPECT_NEAR(glm::distance(world->transform().lossyScale(), Vec3(2, 2, 2)), 0, 1e-4);
  // Children keep their local placement under the moved root.
  EXPECT_EQ(world->transform().Find("Tip")->localPosition(), Vec3(0, 0, 1));
}

// Covers three ways to be held back: "Off" is inactive, "Deep" is active but under it, and "Late"
// is on an active object but disabled, so it gets Awake without OnEnable.
TEST_F(TemplateTest, AwakeRunsOnActiveObjectsOnceTheTreeIsCompleteAndStartBeforeTheFirstUpdate) {
  Write("Prefabs/Leaf", R"({ "components": [ { "type": "Probe", "label": "leaf" } ] })");
  Write("Prefabs/Life", R"({ "name": "Root",
    "components": [ { "type": "Probe", "label": "root", "target": "Late" } ],
    "children": [
      { "name": "A", "components": [ { "type": "Probe", "label": "a" } ] },
      { "name": "Off", "active": false, "components": [ { "type": "Probe", "label": "off" } ],
        "children": [ { "name": "Deep", "components": [ { "type": "Probe", "label": "deep" } ] } ] },
      { "template": "Prefabs/Leaf", "name": "Nested" },
      { "name": "Late", "components": [ { "type": "Probe", "label": "late", "enabled": false } ] } ] })");
  GameObject* root = Instantiate("Prefabs/Life");
  ASSERT_NE(root, nullptr);
  // Parents wake before children and siblings in file order, with Awake and OnEnable paired for
  // each object.
  EXPECT_EQ(Calls(), (Strings{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "leaf.Awake", "leaf.OnEnable",
                              "late.Awake"}));
  // The reference to a later sibling was set before Awake.
  EXPECT_TRUE(ProbeAt(root, "")->targetSetAtAwake);

  Calls().clear();
  engine.Frame(1 / 60.f);
  // All Start calls come before the first Update. "late" is missing because it is still disabled.
  EXPECT_EQ(Calls(), (Strings{"root.Start", "a.Start", "leaf.Start", "root.Update", "a.Update", "leaf.Update"}));

  Calls().clear();
  root->transform().Find("Off")->gameObject().SetActive(true);
  // Activating "Off" wakes its whole subtree at once, without waiting for a frame.
  EXPECT_EQ(Calls(), (Strings{"off.Awake", "off.OnEnable", "deep.Awake", "deep.OnEnable"}));
}

TEST_F(TemplateTest, TemplatesAreCachedUnlessAskedOtherwise) {
  Write("Prefabs/Leaf", R"({ "name": "Leaf" })");
  auto first = Template::Load("Prefabs/Leaf");
  ASSERT_NE(first, nullptr);
  // Compares pointers, so an equal but newly parsed template would not pass.
  EXPECT_EQ(Template::Load("Prefabs/Leaf"), first);
  auto fresh = Template::LoadUncached("Prefabs/Leaf");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  // The uncached load must not replace the cached entry, or later loads would return a different
  // template.
  EXPECT_EQ(Template::Load("Prefabs/Leaf"), first);
}

TEST_F(TemplateTest, AnInstantiationStopsAtTheObjectBudget) {
  // Ten copies of ten copies of ... five levels deep: 111,111 objects asked for, no cycle.
  for (int level = 0; level < 5; ++level) {
    // Fan0 to Fan4 each hold ten references to the next level. The total is 1 + 10 + 100 + 1,000 +
    // 10,000 + 100,000 = 111,111, well over the budget of 65,536.
    std::string children;
    for (int i = 0; i < 10; ++i)
      children += std::string(i ? "," : "") + R"({ "template": "Prefabs/Fan)" + std::to_string(level + 1) + R"(" })";
    Write("Prefabs/Fan" + std::to_string(level), R"({ "children": [ )" + children + " ] }");
  }
  Write("Prefabs/Fan5", R"({ "name": "Leaf" })");
  LogCapture log;
  // The budget is per instantiation, so the test measures the growth and not the world's total.
  const size_t before = World::Current().objectCount();
  GameObject* root = Instantiate("Prefabs/Fan0");
  ASSERT_NE(root, nullptr);
  // The tree is cut off at exactly the limit, root included, and what was built is still returned.
  EXPECT_EQ(World::Current().objectCount() - before, static_cast<size_t>(TemplateInstantiator::kMaxObjects));
  // Thousands of references go unfilled after the limit is hit, yet it is reported once.
  EXPECT_EQ(log.Count("more than 65536 objects"), 1);
}
