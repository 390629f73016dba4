// Ray and overlap queries: nearest hit, masks, triggers, parts of bodies, meshes.
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"

using namespace holm;
using namespace holm::test;

namespace {

// Each test starts from this layout. Zone (a trigger), Near and Far stand in that order on the +z
// axis, and the car stands apart at x = 5, so a ray along +z from the origin never meets its
// bumper.
class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    near = Box("Near", {0, 0, 5});
    far = Box("Far", {0, 0, 10});
    far->SetLayer(Layers::NameToLayer("PatrolObject"));
    zone = Box("Zone", {0, 0, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    car = GameObject::Create("Car");
    car->transform().SetPosition({5, 0, 0});
    carBody = Body(car, true);
    // The bumper hangs under the car, so its local offset (0,0,2) puts it at (5,0,2) in the world.
    // It has a collider but no Rigidbody of its own; the body is on the car above it.
    part = Box("Bumper", Vec3(0), Vec3(1), &car->transform());
    part->transform().SetLocalPosition({0, 0, 2});
    part->SetLayer(Layers::NameToLayer("Player"));
    // Transforms changed after the colliders were made have to be handed to physics before a
    // query, because no simulation step runs in between.
    Physics::SyncTransforms();
  }
  GameObject *near = nullptr, *far = nullptr, *zone = nullptr, *car = nullptr, *part = nullptr;
  Rigidbody* carBody = nullptr;
};

TEST_F(Queries, RaycastFindsTheNearestHitThroughTheMask) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Near");  // the trigger is passed over
  // Near is a unit box centred at z = 5, so its front face lies at 5 - 0.5 = 4.5 and its normal
  // points back along -z at the ray.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);

  // With triggers let in, Zone wins because its front face is at z = 1.5, nearer than Near's 4.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Physics::kDefaultRaycastLayers, true));
  EXPECT_EQ(hit.collider->gameObject().name, "Zone");

  // Near stands in front of Far but is not in the mask, so it must be skipped and not block the
  // ray.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Layers::GetMask({"PatrolObject"})));
  EXPECT_EQ(hit.collider->gameObject().name, "Far");

  // A length of 4 ends half a unit short of Near's face at 4.5, and Zone is still passed over as a
  // trigger.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Layers::GetMask({"Ghost"})));
}

TEST_F(Queries, RaycastNamesThePartAndBodyAndCanLeaveABodyOut) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 5, 2}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Bumper");
  EXPECT_EQ(hit.rigidbody, carBody);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  // Leaving out carBody must leave out the colliders on its children too. Nothing else lies under
  // this ray, so the result is a miss.
  EXPECT_FALSE(Physics::Raycast({5, 5, 2}, {0, -1, 0}, 10, hit, Physics::kDefaultRaycastLayers, false, carBody));
  EXPECT_FALSE(Physics::Raycast({5, 5, 2}, {0, -1, 0}, 10, hit, Layers::GetMask({"Default"})));
}

// The body a collider belongs to follows every new parent above it, however far up.
TEST_F(Queries, AColliderJoinsTheBodyItIsNowUnder) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition({-5, 0, 0});
  GameObject* crate = Box("Crate", {-5, 0, 0}, Vec3(1), &holder->transform());
  // Returns the body that owns the object's collider now. The ray starts from the current world
  // position, so it finds the object wherever a new parent has left it. The expectation inside
  // tells a missed ray apart from a real null body, as both return null.
  auto bodyUnder = [](const GameObject* go) {
    Physics::SyncTransforms();
    RaycastHit hit;
    const bool found = Physics::Raycast(go->transform().position() + Vec3(0, 5, 0), {0, -1, 0}, 10, hit);
    EXPECT_TRUE(found && &hit.collider->gameObject() == go) << go->name;
    return found ? hit.rigidbody : nullptr;
  };
  EXPECT_EQ(bodyUnder(crate), nullptr);
  // Only the crate's parent is moved here. The crate itself is not touched, so its collider has to
  // notice a change one level above it.
  holder->transform().SetParent(&car->transform());
  EXPECT_EQ(bodyUnder(crate), carBody);
  holder->transform().SetParent(nullptr);
  EXPECT_EQ(bodyUnder(crate), nullptr);
  // The bumper leaves the car for a holder that has no body above it, so it has to lose carBody
  // and not keep the one it began with.
  part->transform().SetParent(&holder->transform());
  EXPECT_EQ(bodyUnder(part), nullptr);
  holder->transform().SetParent(&car->transform());
  EXPECT_EQ(bodyUnder(part), carBody);
  EXPECT_EQ(bodyUnder(crate), carBody);
}

TEST_F(Queries, RaycastAllListsEveryHitNearestFirst) {
  // The three front faces are at 2.5, 5.5 and 10.5 from this start, which is the order the list
  // must have.
  const auto hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100, kAllLayers, true);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name, "Zone");
  EXPECT_EQ(hits[1].collider->gameObject().name, "Near");
  EXPECT_EQ(hits[2].collider->gameObject().name, "Far");
}

TEST_F(Queries, OverlapsFindCollidersInsideTheVolume) {
  // Sorts the names so that the checks do not depend on the order in which the overlaps are
  // returned.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name);
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere covers z from 1.5 to 5.5. That takes in Near and Zone but ends well before Far at
  // 9.5, and Zone counts only when triggers are asked for.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 2)), (std::vector<std::string>{"Near"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 2, kAllLayers, true)),
            (std::vector<std::string>{"Near", "Zone"}));
  // The second argument holds half extents: 3 around x = 2.5 reaches from -0.5 to 5.5 and meets
  // Near. Read as full sizes it would cover 1 to 4 and miss it.
  EXPECT_EQ(names(Physics::OverlapBox({2.5f, 0, 5}, {3, 0.2f, 0.2f})), (std::vector<std::string>{"Near"}));
  EXPECT_EQ(names(Physics::OverlapBox({5, 0, 2}, Vec3(0.2f), Quat(1, 0, 0, 0), Layers::GetMask({"Player"}))),
            (std::vector<std::string>{"Bumper"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 30, 0}, 1).empty());
}

TEST_F(Queries, MeshColliderIsHitOnItsTrianglesOnly) {
  // The mesh carries two oddities on purpose: a vertex at z = 99 that no triangle uses, and a last
  // triangle that names vertex 7 of only five. Neither may stop the two good triangles from being
  // hit.
  GameObject* kerb = GameObject::Create("Kerb");
  kerb->transform().SetPosition({20, 0, 0});
  // A ramp rising along +z: from (0,0,0) to (0,1,2).
  kerb->AddComponent<MeshCollider>()->SetMesh({{-1, 0, 0}, {1, 0, 0}, {1, 1, 2}, {-1, 1, 2}, {0, 0, 99}},
                                              {0, 2, 1, 0, 3, 2, 0, 1, 7});
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, 5, 1}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Kerb");
  // The ramp climbs 1 over a length of 2, so at z = 1 its height is 0.5. Its normal runs along
  // (0,2,-1), whose z part is 1/√5 in size; the sign is left open.
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(std::abs(hit.normal.z), 1 / std::sqrt(5.f), 1e-3f);
  // z = 3 is past the ramp's end at 2, yet inside a box drawn round all the vertices, so a hit
  // here would mean the bounds were tested and not the triangles.
  EXPECT_FALSE(Physics::Raycast({20, 5, 3}, {0, -1, 0}, 10, hit));
}

TEST_F(PhysicsTest, RaysOnALargeSlabHitExactlyEverywhere) {
  // Wheels ride on ground slabs far from their centre; hits must not go missing or get noisy.
  Ground({4000, 1, 4000});
  GameObject* tilted = Box("Tilted", {0, 0, 3000}, {400, 1, 400});
  tilted->transform().SetRotation(Math::Euler(0, 30, 10));
  Physics::SyncTransforms();
  // Each ray is only 0.52 long from a height of 0.434, so it ends 0.086 below the surface. An
  // error that grows with the distance from the centre would show as a miss or break the tight
  // tolerances.
  for (float x : {-1500.f, -0.75f, 0.f, 3.3f, 1999.f})
    for (float z : {-1999.f, -1.3f, 1.3f, 640.f}) {
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast({x, 0.434f, z}, {0, -1, 0}, 0.52f, hit)) << x << "," << z;
      EXPECT_NEAR(hit.point.y, 0, 1e-5f);
      EXPECT_NEAR(hit.distance, 0.434f, 1e-5f);
      EXPECT_NEAR(hit.normal.y, 1, 1e-6f);
    }
  RaycastHit hit;
  // The slab ends at z = 2000, so only the tilted box is below. Its hit normal must be the box's
  // own up direction, not the world's.
  ASSERT_TRUE(Physics::Raycast({50, 100, 3000}, {0, -1, 0}, 200, hit));
  EXPECT_NEAR(glm::dot(hit.normal, tilted->transform().up()), 1, 1e-5f);
  EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, {0, -1, 0}, 10, hit));  // starts inside the slab
}

TEST_F(Queries, RefuseRaysThatAreNotFinite) {
  RaycastHit hit;
  // A NaN start, a direction of zero length and a NaN length each give no hit. An infinite length
  // is the exception: it is taken as a ray without end.
  EXPECT_FALSE(Physics::Raycast({0, 0, NAN}, {0, 0, 1}, 100, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, hit));
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, NAN).empty());
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), hit));
}

}  // namespace
