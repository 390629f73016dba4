// The physics world and the scene in either order, and components made from template fields.
#include "PhysicsFixture.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"

using namespace holm;
using namespace holm::test;

namespace {

TEST(PhysicsLifecycle, SceneBuiltBeforeTheWorldIsTakenIn) {
  Engine engine;
  GameObject* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize(Vec3(4));
  auto* log = zone->AddComponent<MessageLog>();
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>();
  ball->AddComponent<Rigidbody>()->SetUseGravity(false);
  // The world starts after the objects exist, so it has to collect the colliders and the body
  // already in the scene instead of relying on their being added later.
  PhysicsSystem physics(engine);
  EXPECT_EQ(physics.colliderCount(), 2);
  engine.RunFrames(2, Time::fixedDeltaTime());
  // Neither object is moved from where it was created, so the ball sits in the zone from the
  // start. The second frame must not report the entry again.
  EXPECT_EQ(log->Count("TriggerEnter", "Ball"), 1);
}

TEST(PhysicsLifecycle, WorldGoneBeforeTheSceneLeavesTheComponentsQuiet) {
  Engine engine;
  // The object and the body pointer live outside the inner block, because they are used again
  // after the world has been destroyed at its end.
  GameObject* ball = GameObject::Create("Ball");
  Rigidbody* body = nullptr;
  {
    PhysicsSystem physics(engine);
    ball->AddComponent<SphereCollider>();
    body = ball->AddComponent<Rigidbody>();
    engine.RunFrames(3, Time::fixedDeltaTime());
    EXPECT_LT(body->velocity().y, 0.f);
  }
  EXPECT_EQ(PhysicsSystem::Current(), nullptr);
  // With no world the force has nothing to act on and the ray below has nothing to hit. Both calls
  // must simply return, and frames must still run.
  body->AddForce({0, 10, 0});
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
  engine.RunFrames(3, Time::fixedDeltaTime());
  // Tearing the object down runs the removal of its collider and body while no world exists to
  // take them out of.
  DestroyImmediate(ball);
}

TEST(PhysicsLifecycle, TemplateFieldsConfigureTheComponents) {
  Engine engine;
  PhysicsSystem physics(engine);
  // Registration comes before the lookups, since the components below are created by type name
  // through the registry.
  RegisterPhysicsComponents();
  const auto& registry = ComponentRegistry::Get();
  GameObject* go = GameObject::Create("Car");
  FieldContext context;
  // Writes one field the way a template does, by name and from JSON. ASSERT_NE only leaves the
  // lambda, so a missing field fails the test while the later calls still run.
  auto set = [&](Component& c, const char* field, const nlohmann::json& value) {
    const ComponentField* f = registry.TypeOf(c)->FindField(field);
    ASSERT_NE(f, nullptr) << field;
    EXPECT_TRUE(f->read(c, value, context)) << field;
  };
  Component* box = registry.AddTo(*go, "BoxCollider");
  set(*box, "center", {0, 0.8, 0});
  set(*box, "size", {1.9, 1.5, 4.6});
  set(*box, "isTrigger", true);
  Component* body = registry.AddTo(*go, "Rigidbody");
  set(*body, "mass", 1300);
  set(*body, "isKinematic", true);
  set(*body, "useGravity", false);
  // The registry hands back plain Component pointers. The casts are checked before use, so a name
  // registered for the wrong type ends the test here.
  auto* b = dynamic_cast<BoxCollider*>(box);
  auto* r = dynamic_cast<Rigidbody*>(body);
  ASSERT_TRUE(b && r);
  EXPECT_EQ(b->size(), Vec3(1.9f, 1.5f, 4.6f));
  EXPECT_EQ(b->center(), Vec3(0, 0.8f, 0));
  EXPECT_TRUE(b->isTrigger());
  EXPECT_FLOAT_EQ(r->mass(), 1300);
  EXPECT_TRUE(r->isKinematic());
  EXPECT_FALSE(r->useGravity());
  for (const char* type : {"SphereCollider", "CapsuleCollider", "MeshCollider"})
    EXPECT_NE(registry.Find(type), nullptr) << type;

  // Values that arrived through the fields must survive cloning too, so the copy is asked for its
  // size, trigger flag and kinematic flag.
  GameObject* copy = Instantiate(*go);
  auto* copied = copy->GetComponent<BoxCollider>();
  EXPECT_EQ(copied->size(), b->size());
  EXPECT_TRUE(copied->isTrigger());
  EXPECT_TRUE(copy->GetComponent<Rigidbody>()->isKinematic());
}

}  // namespace
