// The stage generator's encoding: tenths with halves to even, Option in the loader's order read back
// by the loader itself, way-point edits, and what an authoring file may not say.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "OptionEncoder.h"
#include "ParamReader.h"
#include "StageSource.h"
#include "TenthsCode.h"
#include "engine/path/PathCreator.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/DescriptionProblems.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/MapTool.h"
#include "game/stage/OptionLayout.h"
#include "game/world/CarPathObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/TrafficLightObject.h"

using namespace holm;

namespace {

// The quarter values are exact in binary, so they are true ties: 0.25 gives 2.5 and goes down to
// 2, 0.75 gives 7.5 and goes up to 8. The negative ones mirror them. 1.04 and 12.36 are ordinary
// roundings.
TEST(TenthsCodeTest, RoundsToTheNearestTenthWithHalvesToEven) {
  const std::pair<double, int> cases[] = {{5.5, 55},   {0.25, 2},  {0.75, 8},    {-0.25, -2},
                                          {-0.75, -8}, {1.04, 10}, {12.36, 124}, {0, 0}};
  for (const auto& [value, tenths] : cases) EXPECT_EQ(TenthsCode::Tenths(value), tenths) << value;
  // 12.5 is again a tie and goes to the even 12.
  EXPECT_EQ(TenthsCode::Hundredths(0.125), 12);
  EXPECT_EQ(TenthsCode::Hundredths(-4.0), -400);
}

TEST(TenthsCodeTest, TransformIsPositionEulerScaleWithAnglesBelowAFullTurn) {
  Engine engine;
  GameObject* object = GameObject::Create("o");
  object->transform().SetLocalPosition(Vec3(5.5f, 0.25f, -12.36f));
  // The tiny negative angle is the edge case: taken as 359.999 degrees it would round to 3600, a
  // full turn, so the code has to come out as 0.
  object->transform().SetLocalEulerAngles(Vec3(0, -0.001f, 270));
  object->transform().SetLocalScale(Vec3(1, 2, 0.5f));
  // Three triples in tenths: 0.25 ties down to 2, -12.36 becomes -124, 270 degrees become 2700 and
  // a scale of 0.5 becomes 5.
  EXPECT_EQ(TenthsCode::EncodeTransform(object->transform()), (std::vector<int>{55, 2, -124, 0, 0, 2700, 10, 20, 5}));
}

// A road of straights in the game scene, for the objects whose option layout needs one.
class EncoderTest : public ::testing::Test {
 protected:
  EncoderTest() : game({HOLM_ASSETS_DIR}) {
    game.LoadGameScene();
    plane = game.group("Plane");
    for (const char* piece : {"4_C3", "4_A2", "4_A2", "4_A1"})
      TemplateInstantiator::Instantiate(*InGameTemplate::Load(std::string("Prefabs/InGame/Plane/") + piece), plane)
          ->name = piece;
    // Runs after the pieces are in place under the plane, so that the map tool resets with the
    // whole road present.
    plane->gameObject().GetComponent<MapTool>()->OnReset();
  }

  // The components of the mission car-path template, in its order.
  GameObject& NewCarPath() {
    // Created under the "MissionObject" group; the round-trip test expects isMission to be set on
    // a path loaded there.
    GameObject* path = GameObject::Create("CarMObject", game.group("MissionObject"));
    path->AddComponent<CarPathObject>();
    path->AddComponent<GeneratePath>();
    path->AddComponent<PathCreator>();
    return *path;
  }

  // A car path authored from `keys`.
  GameObject& CarPath(const nlohmann::json& keys, SourceErrors& errors) {
    // The object comes back even when the source is faulty, so callers look at `errors` before
    // they use it.
    GameObject* path = &NewCarPath();
    ParamReader reader(keys, "test", errors);
    OptionEncoder::ApplySource(*path, reader, plane->gameObject(), true);
    // Has to follow ApplySource: a key counts as unused only once the encoder has had its chance
    // to read it.
    reader.ReportUnused();
    return *path;
  }

  HeadlessGame game;
  Transform* plane = nullptr;
};

TEST_F(EncoderTest, MissionBusPathEncodesInLayoutOrderAndTheLoaderReadsItBack) {
  SourceErrors errors;
  GameObject& path = CarPath({{"carType", "bus"}, {"speed", 6}, {"cars", {150, 400}}, {"lane", 2}}, errors);
  ASSERT_TRUE(errors.empty()) << errors.lines().front();
  const std::vector<int> option = OptionEncoder::Encode(path);
  // The speed 6 is stored in tenths as 60. The cars are stored as their count, 2, and then their
  // distances 150 and 400, which are not scaled.
  EXPECT_EQ(option, (std::vector<int>{1, 60, 1, 0, 2, 150, 400, 2}));

  // A fresh object with the same components, so what is read below can only come from the option
  // list, not from the authored path.
  GameObject* loaded = &NewCarPath();
  auto* read = loaded->GetComponent<CarPathObject>();
  DescriptionProblems problems("test");
  OptionLayout::Apply(*loaded, option, OptionContext{problems, "entry", &plane->gameObject()});
  EXPECT_EQ(problems.count(), 0);
  EXPECT_EQ(read->carType, CarType::CarType_Bus);
  EXPECT_EQ(read->carSpeed, 6.f);
  EXPECT_TRUE(read->isMission);
  EXPECT_EQ(read->distanceTravelledList, (std::vector<int>{150, 400}));
  // Encoding the loaded object again also covers values without an expectation of their own above,
  // such as the lane.
  EXPECT_EQ(OptionEncoder::Encode(*loaded), option);
}

TEST_F(EncoderTest, MovedWayPointsBecomeEditsThatTheLoaderReplays) {
  SourceErrors errors;
  // A way point is written as index, x and z: anchor 3 goes to x 12.5 and z -4.
  GameObject& path = CarPath({{"lane", 1}, {"cars", {150}}, {"wayPoints", {{3, 12.5, -4.0}}}}, errors);
  ASSERT_TRUE(errors.empty()) << errors.lines().front();
  const std::vector<int> option = OptionEncoder::Encode(path);
  // Guards the iterator arithmetic below, which needs at least three entries.
  ASSERT_GE(option.size(), 3u);
  // Edits close the option list. Coordinates are in hundredths, not tenths, so 12.5 becomes 1250
  // and -4 becomes -400.
  EXPECT_EQ(std::vector<int>(option.end() - 3, option.end()), (std::vector<int>{3, 1250, -400}));

  // Unmoved way points write no edit; the loaded path carries the moved one.
  GameObject* loaded = &NewCarPath();
  auto* holder = loaded->GetComponent<PathCreator>();
  DescriptionProblems problems("test");
  OptionLayout::Apply(*loaded, option, OptionContext{problems, "entry", &plane->gameObject()});
  EXPECT_EQ(problems.count(), 0);
  const Vec3 moved = holder->bezierPath().GetAnchorPoint(3);
  EXPECT_NEAR(moved.x, 12.5f, 1e-4f);
  EXPECT_NEAR(moved.z, -4.0f, 1e-4f);
  // The edits are worked out anew from the loaded path: one triple for anchor 3 shows that loading
  // left the other anchors where they were.
  EXPECT_EQ(OptionEncoder::WayPointEdits(*loaded), (std::vector<int>{3, 1250, -400}));
}

TEST_F(EncoderTest, RefusesWhatTheGameWouldReadDifferently) {
  SourceErrors errors;
  // A speed of 5.5 would be read as 5; a misspelt key would do nothing; a way point past the list.
  CarPath({{"speed", 5.5}, {"car", {150}}, {"wayPoints", {{999, 1, 1}}}}, errors);
  // Stops the test here if the count differs, since the lines below are read by index. The unused
  // key comes last because it is reported after the source has been applied.
  ASSERT_EQ(errors.lines().size(), 3u);
  EXPECT_NE(errors.lines()[0].find("\"speed\" must be a whole number"), std::string::npos);
  EXPECT_NE(errors.lines()[1].find("way point below"), std::string::npos);
  EXPECT_NE(errors.lines()[2].find("\"car\" is not used"), std::string::npos);
}

// Parsing carries on past the first problem, so one run lists five. An empty "road" gets the same
// message as one that is no list, while the empty "player" adds no line of its own.
TEST(StageSourceTest, ReportsEveryProblemOfAnAuthoringFile) {
  SourceErrors errors;
  const auto stage = StageSource::Parse(
      R"({ "roadLevel": 5, "mission": "race", "gold": 10, "road": [], "player": {}, "missions": [], "extra": 1 })", 3,
      "stages/3.json", errors);
  EXPECT_FALSE(stage);
  const std::vector<std::string> expected{"\"roadLevel\" must be 2, 3 or 4", "\"mission\" must be goal",
                                          "\"road\" must be a list", "at least one mission", "\"extra\" is not used"};
  ASSERT_EQ(errors.lines().size(), expected.size());
  // Compared by position, so the order of the reports is part of what is tested; each expected
  // text need only occur somewhere in its line.
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(errors.lines()[i].find(expected[i]), std::string::npos) << errors.lines()[i];
}

}  // namespace
