// The collision matrix: the game's defaults and the settings table.
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"

using namespace holm;
using namespace holm::test;

namespace {

int L(const char* name) { return Layers::NameToLayer(name); }

TEST_F(PhysicsTest, DefaultMatrixKeepsGhostsUiAndSpentObstaclesApart) {
  // Both layers are also paired with themselves here, so two ghosts pass through each other just
  // as a ghost and a player do.
  for (const char* other : {"Default", "Player", "Ghost", "PatrolObject", "UI"}) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(L("Ghost"), L(other))) << other;
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(L("UI"), L(other))) << other;
  }
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(L("HitEndObject"), L("Player")));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(L("HitEndObject"), L("Default")));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(L("HitObject"), L("Player")));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(L("Player"), L("PatrolObject")));
  EXPECT_EQ(Physics::GetLayerCollisionMask(L("Ghost")), 0u);
}

TEST_F(PhysicsTest, SettingsTableReplacesTheMatrixAndSetsGravity) {
  const auto table = nlohmann::json::parse(R"({
    "gravity": [0, -5, 0],
    "ignoreLayerCollisions": [["Player", "PatrolStop"], ["Ghost", "*"]]
  })");
  EXPECT_TRUE(Physics::ApplySettings(table));
  // The table lists the pair as Player, PatrolStop and the query asks the other way round: one
  // entry has to cover both orders.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(L("PatrolStop"), L("Player")));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(L("Ghost"), L("Default")));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(L("HitEndObject"), L("Player")));  // not listed: touches again
  EXPECT_FLOAT_EQ(Physics::gravity().y, -5);

  GameObject* ball = Box("Ball", {0, 10, 0});
  Body(ball, false, true);
  // 50 steps of 0.02 s make one second, so the drop is about 0.5 * 5 * 1 = 2.5. Stepping adds
  // roughly 0.05, which the tolerance of 0.1 covers.
  Steps(50);
  EXPECT_NEAR(ball->transform().position().y, 10 - 2.5f, 0.1f);
}

TEST_F(PhysicsTest, SettingsTableSkipsWhatItCannotRead) {
  LogCapture capture;
  const auto table = nlohmann::json::parse(R"({
    "gravity": [0, "down"],
    "ignoreLayerCollisions": [["Player", "NoSuchLayer"], "Ghost", ["Player", "PatrolStop"]]
  })");
  EXPECT_FALSE(Physics::ApplySettings(table));
  // One message for each bad entry: the gravity with two items and a word in it, the pair with an
  // unknown layer, and the bare string. The good pair after them must still take effect.
  EXPECT_EQ(capture.Count("Physics settings"), 3);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(L("PatrolStop"), L("Player")));
  // Gravity is taken whole or not at all, so the value set by the fixture stays.
  EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
  EXPECT_FALSE(Physics::ApplySettings(nlohmann::json::array()));
}

}  // namespace
