/*
 * Drives a car through speed limit triggers in the physics world and compares what the rule
 * objects report with the expected crashes and notices. The first two tests build bare trigger
 * boxes and step frames by hand; the last joins a road, places the shipped template on it and
 * checks where LaneSet puts its signs and which parts stay active. Rows of a table test share one
 * world, so each pass destroys its own objects before the next begins.
 */
#include "RuleFixture.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/SpeedLimitSubOjbect.h"

using namespace holm;
using namespace holm::ruletest;

TEST_F(RuleTest, SpeedingIsJudgedOnceOnEntryAboveOneOverTheLimit) {
  struct Row {
    float kmh;
    float limit;
    GamePhase phase;
    size_t violations;
  };
  // The margin is strict: at limit 40, 41 passes and 41.01 is a violation. The last two rows
  // differ only in phase, so the same 95 at limit 80 counts during play and not after the end.
  const Row rows[] = {{41.f, 40, GamePhase::GP_PLAYING, 0},
                      {41.01f, 40, GamePhase::GP_PLAYING, 1},
                      {61.f, 60, GamePhase::GP_PLAYING, 0},
                      {95.f, 80, GamePhase::GP_PLAYING, 1},
                      {95.f, 80, GamePhase::GP_GAMEEND, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kmh);
    reports->crashes.clear();
    reports->phase = row.phase;
    auto& limit = MakeTrigger<SpeedLimitObject>("Limit", Vec3(0, 0, 10));
    limit.limitSpeed = row.limit;
    Rigidbody& car = MakeCar(Vec3(0, 0, 0), false);
    car.SetVelocity(Vec3(0, 0, row.kmh / SpeedLimitObject::kKmhPerUnit));
    Frames(150);  // through the trigger with both colliders
    // At z 20 the rear collider ends at 17.8, well past the trigger's far face at 10.5. Without
    // this check a row expecting no violation would also pass with a car that never arrived.
    ASSERT_GT(car.transform().position().z, 20);
    ASSERT_EQ(reports->crashes.size(), row.violations);
    if (row.violations) {
      EXPECT_EQ(reports->crashes[0], limit.transform().position());
    }
    DestroyImmediate(&car.gameObject());
    DestroyImmediate(&limit.gameObject());
  }
}

TEST_F(RuleTest, LimitMarkersShowTheLimitOnceEach) {
  auto& limit = MakeTrigger<SpeedLimitObject>("Limit", Vec3(0, 0, 40));
  limit.limitSpeed = 60;
  auto& sign = MakeTrigger<SpeedLimitSubOjbect>("Sign", Vec3(0, 0, 20), &limit.transform());
  auto& end = MakeTrigger<SpeedLimitSubOjbect>("End", Vec3(0, 0, 60), &limit.transform());
  end.isEnd = true;
  Rigidbody& car = MakeCar(Vec3(0, 0, 0));
  Frames(1);
  // Returning to z 0 takes the car out of the box, so the second pass is a new entry into each
  // marker and must add no notice.
  for (int pass = 0; pass < 2; ++pass)
    for (float z : {20.f, 0.f, 60.f, 0.f}) {
      car.transform().SetPosition(Vec3(0, 0, z));
      Frames(2);
    }
  const std::vector<NoticeReport> expected{{NoticeKind::Notice_Left, 60, false, false},
                                           {NoticeKind::Notice_Left, 60, false, true}};
  EXPECT_EQ(reports->notices, expected);
  EXPECT_FALSE(sign.GetComponent<BoxCollider>()->enabled());
}

TEST_F(RuleTest, LimitTemplateShowsTheSignCameraAndFaceOfItsLevelAndLimit) {
  struct Row {
    int level;
    float limit;
  };
  for (const Row row : {Row{2, 60}, Row{3, 80}, Row{4, 40}}) {
    SCOPED_TRACE(row.level);
    BuildRoad(row.level, {"_A4", "_A4"});
    const VertexPath& path = RoadPath();
    GameObject* copy = Place("Prefabs/InGame/Object/SpeedLimit");
    ASSERT_TRUE(copy);
    auto* limit = copy->GetComponent<SpeedLimitObject>();
    copy->transform().SetPosition(path.GetPointAtDistance(100));
    copy->transform().SetRotation(Math::LookRotation(path.GetDirectionAtDistance(100)));
    limit->limitSpeed = row.limit;
    // Both lengths are taken off the limit's road distance of 100: 100 - 25 puts the sign at 75,
    // and 100 - (-15) puts the end marker at 115.
    limit->signLength = 25;
    limit->signEndLength = -15;
    limit->LaneSet();

    const std::string level = std::to_string(row.level);
    const std::string face = std::to_string(static_cast<int>(row.limit));
    Transform& sign = *copy->transform().Find("Sign" + level);
    EXPECT_LT(glm::length(sign.position() - path.GetPointAtDistance(75)), 1e-2f);
    EXPECT_LT(glm::length(limit->signEndObject->transform().position() - path.GetPointAtDistance(115)), 1e-2f);
    for (const char* other : {"2", "3", "4"}) {
      EXPECT_EQ(copy->transform().Find(std::string("Sign") + other)->gameObject().activeSelf(), level == other);
      EXPECT_EQ(copy->transform().Find(std::string("Camera") + other)->gameObject().activeSelf(), level == other);
    }
    for (const char* speed : {"40", "60", "80"}) {
      EXPECT_EQ(sign.GetChild(0)->Find(speed)->gameObject().activeSelf(), face == speed) << speed;
      EXPECT_EQ(copy->transform().Find("Camera" + level + "/" + speed)->gameObject().activeSelf(), face == speed);
    }
    DestroyImmediate(copy);
    // The plane is looked up by name, so it must go before the next row builds its own. `path`
    // refers into this plane and is not to be used after this.
    DestroyImmediate(GameObject::Find("Plane"));
  }
}
