// Which messages each side of a pair hears: triggers need a body on one side, collisions a dynamic
// body, and the layer matrix can cut any pair.
#include "PhysicsFixture.h"

#include "engine/scene/Layers.h"

using namespace holm;
using namespace holm::test;

namespace {

// No body, a kinematic body or a dynamic body, each with a solid or a trigger collider. The order
// shows in failure output, which prints these as numbers.
enum class Kind { StaticSolid, StaticTrigger, KinematicSolid, KinematicTrigger, DynamicSolid, DynamicTrigger };
enum class Heard { Nothing, Trigger, Collision };

struct PairCase {
  Kind a, b;
  const char* layerA;
  const char* layerB;
  Heard expected;
};

// GoogleTest prints a failing parameter through this operator. A static trigger on Default against
// a dynamic solid on Ghost reads 1-4 Default/Ghost.
std::ostream& operator<<(std::ostream& os, const PairCase& c) {
  return os << int(c.a) << "-" << int(c.b) << " " << c.layerA << "/" << c.layerB;
}

class ContactPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  // Builds one side of a pair and returns its message log. Layer, trigger flag and body are all
  // set before the test takes its first step, so the pair is judged on its final setup from the
  // start.
  MessageLog* Make(const std::string& name, Kind kind, const char* layer, const Vec3& at) {
    GameObject* go = Box(name, at);
    go->SetLayer(Layers::NameToLayer(layer));
    const bool trigger = kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger || kind == Kind::DynamicTrigger;
    go->GetComponent<BoxCollider>()->SetTrigger(trigger);
    if (kind == Kind::KinematicSolid || kind == Kind::KinematicTrigger) Body(go, true);
    if (kind == Kind::DynamicSolid || kind == Kind::DynamicTrigger) Body(go, false);
    return go->AddComponent<MessageLog>();
  }
};

TEST_P(ContactPairs, EachSideHearsWhatThePairAllows) {
  const PairCase& c = GetParam();
  MessageLog* a = Make("A", c.a, c.layerA, {0, 0, 0});
  // Boxes one unit wide set 0.6 apart overlap by 0.4 from the first step, so no movement is needed
  // for them to meet.
  MessageLog* b = Make("B", c.b, c.layerB, {0.6f, 0, 0});
  Steps(3);
  for (MessageLog* side : {a, b}) {
    const std::string other = side == a ? "B" : "A";
    SCOPED_TRACE(side == a ? "side A" : "side B");
    EXPECT_EQ(side->Count("TriggerEnter", other), c.expected == Heard::Trigger ? 1 : 0);
    EXPECT_EQ(side->Count("CollisionEnter", other), c.expected == Heard::Collision ? 1 : 0);
    // Triggers do not push each other apart, so the overlap lasts and stay messages must follow
    // within the three steps.
    if (c.expected == Heard::Trigger) {
      EXPECT_GE(side->Count("TriggerStay", other), 1);
    }
    // Stricter than the counts above: the log may hold no message of any type.
    if (c.expected == Heard::Nothing) {
      EXPECT_TRUE(side->heard.empty());
    }
  }
}

using K = Kind;
using H = Heard;
// A pair appears in one order, since both sides are checked. A trigger on either side needs a body
// of any kind on either side; two solids need a dynamic one, so kinematic against kinematic stays
// silent. The layer rows reuse allowed pairs: a static trigger meets a dynamic Player on HitObject
// but not on HitEndObject.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactPairs,
    ::testing::Values(PairCase{K::StaticSolid, K::StaticSolid, "Default", "Default", H::Nothing},
                      PairCase{K::StaticSolid, K::StaticTrigger, "Default", "Default", H::Nothing},
                      PairCase{K::StaticTrigger, K::StaticTrigger, "Default", "Default", H::Nothing},
                      PairCase{K::StaticSolid, K::KinematicSolid, "Default", "Default", H::Nothing},
                      PairCase{K::StaticSolid, K::KinematicTrigger, "Default", "Default", H::Trigger},
                      PairCase{K::StaticSolid, K::DynamicSolid, "Default", "Default", H::Collision},
                      PairCase{K::StaticSolid, K::DynamicTrigger, "Default", "Default", H::Trigger},
                      PairCase{K::StaticTrigger, K::KinematicSolid, "Default", "Default", H::Trigger},
                      PairCase{K::StaticTrigger, K::KinematicTrigger, "Default", "Default", H::Trigger},
                      PairCase{K::StaticTrigger, K::DynamicSolid, "Default", "Default", H::Trigger},
                      PairCase{K::StaticTrigger, K::DynamicTrigger, "Default", "Default", H::Trigger},
                      PairCase{K::KinematicSolid, K::KinematicSolid, "Default", "Default", H::Nothing},
                      PairCase{K::KinematicSolid, K::KinematicTrigger, "Default", "Default", H::Trigger},
                      PairCase{K::KinematicTrigger, K::KinematicTrigger, "Default", "Default", H::Trigger},
                      PairCase{K::KinematicSolid, K::DynamicSolid, "Default", "Default", H::Collision},
                      PairCase{K::KinematicTrigger, K::DynamicSolid, "Default", "Default", H::Trigger},
                      PairCase{K::DynamicSolid, K::DynamicSolid, "Default", "Default", H::Collision},
                      PairCase{K::DynamicSolid, K::DynamicTrigger, "Default", "Default", H::Trigger},
                      // Layers cut pairs the rules above would allow.
                      PairCase{K::StaticTrigger, K::DynamicSolid, "Default", "Ghost", H::Nothing},
                      PairCase{K::DynamicSolid, K::DynamicSolid, "Ghost", "Ghost", H::Nothing},
                      PairCase{K::KinematicSolid, K::DynamicSolid, "HitEndObject", "Player", H::Nothing},
                      PairCase{K::StaticTrigger, K::DynamicSolid, "HitEndObject", "Player", H::Nothing},
                      PairCase{K::StaticTrigger, K::DynamicSolid, "HitObject", "Player", H::Trigger},
                      PairCase{K::StaticSolid, K::DynamicSolid, "UI", "Default", H::Nothing}));

TEST_F(PhysicsTest, LayerChangeEndsAPairAtTheNextStep) {
  // An obstacle hit by the car moves to a layer that no longer touches it.
  GameObject* obstacle = Box("Obstacle", {0, 0, 0});
  obstacle->SetLayer(Layers::NameToLayer("HitObject"));
  Body(obstacle, false);
  GameObject* car = Box("Car", {0.6f, 0, 0});
  car->SetLayer(Layers::NameToLayer("Player"));
  // A kinematic car still collides, because the obstacle is the dynamic side.
  Body(car, true);
  auto* log = obstacle->AddComponent<MessageLog>();
  Steps(2);
  ASSERT_EQ(log->Count("CollisionEnter", "Car"), 1);
  obstacle->SetLayer(Layers::NameToLayer("HitEndObject"));
  // One step is enough for the exit, and the three after it show that the pair does not start
  // again.
  Steps(1);
  EXPECT_EQ(log->Count("CollisionExit", "Car"), 1);
  Steps(3);
  EXPECT_EQ(log->Count("CollisionEnter", "Car"), 1);
}

TEST_F(PhysicsTest, IgnoreLayerCollisionInCodeLetsBodiesPass) {
  const int a = Layers::NameToLayer("PatrolObject");
  const int b = Layers::NameToLayer("TrafficLightObject");
  // Set as (a, b) and read back as (b, a): the order of the two layers makes no difference.
  Physics::IgnoreLayerCollision(a, b);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(b, a));
  Ground()->SetLayer(b);
  GameObject* falling = Box("Falling", {0, 2, 0});
  falling->SetLayer(a);
  Body(falling, false, true);
  Steps(60);
  // Landing would hold the box at 0.5, so a height below -2 means it went through the ground.
  EXPECT_LT(falling->transform().position().y, -2.f);
}

}  // namespace
