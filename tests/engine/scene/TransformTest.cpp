/*
 * Checks how local and world placement follow from each other through a hierarchy, and what the
 * transform refuses. Each test builds its own Engine and then small parent chains, sets one side
 * of the relation and reads the other. No frame is ever run, so a change must be visible to the
 * very next read, through cached values as well.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"

using namespace holm;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, ChildFollowsRotatedScaledParent) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  // Local +z of a parent yawed 90 degrees points along world +x, doubled by the scale.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  // The other direction: the world offset from the parent is (0, 4, 0), a turn about y leaves it
  // alone, and dividing by the scale of 2 gives local (0, 2, 0).
  child->transform().SetPosition({10, 4, 0});
  ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

// World rotation and the inverse matrix are cached: a grandparent's move must still reach them.
TEST(Transform, CachedWorldPlacementFollowsAMoveAbove) {
  Engine engine;
  GameObject* top = GameObject::Create("top");
  GameObject* middle = GameObject::Create("middle", &top->transform());
  GameObject* leaf = GameObject::Create("leaf", &middle->transform());
  leaf->transform().SetLocalPosition({0, 0, 1});
  const Transform& t = leaf->transform();
  // These reads fill the caches before something above moves. Without them the later checks would
  // pass even if a move never reached a cached value.
  ExpectNear(t.forward(), {0, 0, 1});
  ExpectNear(t.InverseTransformPoint({0, 0, 1}), {0, 0, 0});
  top->transform().SetEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.InverseTransformPoint({1, 0, 0}), {0, 0, 0});
  // The two quarter turns above the leaf add up to 180 degrees, so its forward axis is now world
  // -z.
  middle->transform().SetLocalEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {0, 0, -1});
  ExpectNear(t.InverseTransformDirection({0, 0, -1}), {0, 0, 1});
  leaf->transform().SetParent(&top->transform());
  ExpectNear(t.forward(), {0, 0, -1});  // re-parenting keeps the world rotation
  top->transform().SetEulerAngles({0, 0, 0});
  ExpectNear(t.forward(), {1, 0, 0});  // now a quarter turn below the top instead of two
}

TEST(Transform, SetParentKeepsOrDropsWorldPlacement) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({5, 1, -3});
  parent->transform().SetEulerAngles({10, 45, 20});
  parent->transform().SetLocalScale({2, 0.5f, 1});
  for (bool stays : {true, false}) {
    GameObject* obj = GameObject::Create("o");
    obj->transform().SetPosition({1, 2, 3});
    obj->transform().SetEulerAngles({0, 30, 0});
    const Vec3 worldBefore = obj->transform().position();
    const Quat rotBefore = obj->transform().rotation();
    // The object had no parent until now, so its local and world position are both (1, 2, 3).
    // Keeping the world placement rewrites the local values; dropping it leaves them and lets the
    // parent move the object.
    obj->transform().SetParent(&parent->transform(), stays);
    if (stays) {
      ExpectNear(obj->transform().position(), worldBefore);
      // Compared by angle, since a quaternion and its negation stand for the same rotation.
      EXPECT_LT(Math::Angle(obj->transform().rotation(), rotBefore), 0.01f);
    } else {
      ExpectNear(obj->transform().localPosition(), {1, 2, 3});
      ExpectNear(obj->transform().position(), parent->transform().TransformPoint({1, 2, 3}));
    }
  }
}

TEST(Transform, ParentingIntoOwnSubtreeIsRefused) {
  Engine engine;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", &a->transform());
  // Accepting this would close a loop of parents with no root at the top. The call must leave both
  // links as they were.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST(Transform, SiblingOrderAndPathFind) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* b = GameObject::Create("b", &root->transform());
  GameObject* c = GameObject::Create("c", &root->transform());
  GameObject::Create("deep", &b->transform());
  // The order becomes c, a, b, which puts a at index 1. The index 99 below is clamped to the last
  // place, giving c, b, a.
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  a->transform().SetSiblingIndex(99);
  EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
  // Find takes a path relative to the transform it is called on, without that transform's own
  // name, while PathName starts at the root.
  ASSERT_NE(root->transform().Find("b/deep"), nullptr);
  EXPECT_EQ(root->transform().Find("b/deep")->PathName(), "root/b/deep");
  EXPECT_EQ(root->transform().Find("b/missing"), nullptr);
}

TEST(Transform, NonFinitePlacementIsRefused) {
  Engine engine;
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({1, 2, 3});
  // A refused value leaves the last good one in place; a NaN let in here would spread to the world
  // placement of everything below.
  a->transform().SetPosition({NAN, 0, 0});
  a->transform().SetLocalRotation(Quat(NAN, 0, 0, 0));
  ExpectNear(a->transform().position(), {1, 2, 3});
  EXPECT_TRUE(Math::IsFinite(a->transform().rotation()));
}

// Position and rotation set together under a turned parent: each part lands as if set alone, a
// refused part leaves the other in place, and a child's cached placement sees the move.
TEST(Transform, PositionAndRotationSetTogetherUnderATurnedParent) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  GameObject* a = GameObject::Create("a", &parent->transform());
  GameObject* child = GameObject::Create("c", &a->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  ExpectNear(child->transform().position(), {11, 0, 0});
  const uint64_t before = child->transform().version();
  // Both arguments are world values, so the parent's 90 degrees are not added: a faces -z, and the
  // child one unit ahead of it lands at (0, 3, -1).
  a->transform().SetPositionAndRotation({0, 3, 0}, Math::Euler(0, 180, 0));
  EXPECT_NE(child->transform().version(), before);
  ExpectNear(a->transform().position(), {0, 3, 0});
  ExpectNear(a->transform().forward(), {0, 0, -1});
  ExpectNear(child->transform().position(), {0, 3, -1});
  // The position is refused but the rotation still applies, which swings the child round to (0, 3,
  // 1). The next call is the reverse: the position applies and the rotation stays.
  a->transform().SetPositionAndRotation({NAN, 0, 0}, Math::Euler(0, 0, 0));
  ExpectNear(a->transform().position(), {0, 3, 0});
  ExpectNear(child->transform().position(), {0, 3, 1});
  a->transform().SetPositionAndRotation({5, 3, 0}, Quat(NAN, 0, 0, 0));
  ExpectNear(child->transform().position(), {5, 3, 1});
}
