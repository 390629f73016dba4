/*
 * Clones a small tree and checks that described fields, enabled and active states and position
 * carry over, while handles are treated by where they point. References into the copied tree move
 * to the copy; others stay as they are.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"

using namespace holm;

namespace {
class Pointer : public Behaviour {
 public:
  int count = 0;
  Vec3 offset{0};
  Handle<GameObject> target;
  Handle<Transform> outside;
  // Lists the fields by name with their member pointers, giving generic code access to them.
  static void Describe(ComponentTypeBuilder<Pointer>& t) {
    t.Field("count", &Pointer::count).Field("offset", &Pointer::offset).Field("target", &Pointer::target);
    t.Field("outside", &Pointer::outside);
  }
};
}  // namespace

TEST(Clone, CopiesFieldsAndRemapsInnerReferences) {
  Engine engine;
  ComponentRegistry::Get().Add<Pointer>("TestPointer");
  GameObject* elsewhere = GameObject::Create("elsewhere");
  GameObject* root = GameObject::Create("root");
  root->transform().SetPosition({3, 0, 0});
  GameObject* leaf = GameObject::Create("leaf", &root->transform());
  // An inactive child shows that the copy includes inactive objects and keeps them inactive.
  leaf->SetActive(false);
  auto* p = root->AddComponent<Pointer>();
  p->count = 7;
  p->offset = {1, 2, 3};
  p->target = leaf;
  p->outside = &elsewhere->transform();
  p->SetEnabled(false);

  GameObject* copy = Instantiate(*root);
  auto* q = copy->GetComponent<Pointer>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->count, 7);
  EXPECT_EQ(q->offset, Vec3(1, 2, 3));
  EXPECT_FALSE(q->enabled());
  ASSERT_TRUE(q->target);
  EXPECT_EQ(q->target.Get(), &copy->transform().Find("leaf")->gameObject());
  // Pointing at the original leaf would tie the copy to the source tree.
  EXPECT_NE(q->target.Get(), leaf);
  EXPECT_FALSE(q->target->activeSelf());
  EXPECT_EQ(q->outside.Get(), &elsewhere->transform());  // outside the copied tree: same object
  EXPECT_EQ(copy->transform().position(), Vec3(3, 0, 0));
}
