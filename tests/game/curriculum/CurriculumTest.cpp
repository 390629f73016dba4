// Every shipped stage, the challenge and the races, as the game's loader builds them: whole, without a
// problem logged, the mission kind of its stage-table row, every object on the road (or in its lot,
// or for background traffic well clear of it), and a time limit in which three stars take a clean
// drive. The stages are split into shards so that they load in parallel.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "HeadlessGame.h"
#include "StageGenerator.h"
#include "StageSource.h"
#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "game/data/JsonField.h"
#include "game/stage/GameScene.h"
#include "game/stage/GameView.h"
#include "game/stage/MapTool.h"
#include "game/world/CarPathObject.h"
#include "game/world/GoalObject.h"
#include "game/world/HighwayCarGenerator.h"
#include "game/world/LaneMObject.h"
#include "game/world/ParkingArea.h"

using namespace holm;
namespace fs = std::filesystem;

namespace {

const fs::path kAssets = HOLM_ASSETS_DIR;
// Both the stride through the stage list and the number of test parameters; were the two to
// differ, some stages would be skipped or built twice.
constexpr int kShards = 12;
// A clean drive: 40 km/h in units per second.
constexpr float kCleanPace = 40.f / 3.6f;
// Seconds that must still be on the clock for the third star.
constexpr float kThirdStar = 10;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Directory order is unspecified and each shard builds its own list, so the sort is what makes the
// shards split the same sequence. Files whose stem names no stage are passed over.
std::vector<std::pair<GameMode, int>> AllStages() {
  std::vector<std::pair<GameMode, int>> stages;
  for (const auto& item : fs::directory_iterator(fs::path(HOLM_SOURCE_DIR) / "tools/stagegen/stages"))
    if (const auto mode = StageSource::ModeOfStem(item.path().stem().string())) stages.push_back(*mode);
  std::sort(stages.begin(), stages.end());
  return stages;
}

// The group's entries, with the guide arrows the loader chained under other missions.
void Collect(const Transform& group, std::vector<const Transform*>& out, bool nested = false) {
  // Direct children are all taken; below them the search follows ArrowMObject children alone and
  // stops at anything else, so an arrow under an arrow is found but the parts of a car or a goal
  // are not.
  for (const Transform* child : group.children()) {
    if (nested && child->gameObject().name != "ArrowMObject") continue;
    out.push_back(child);
    Collect(*child, out, true);
  }
}

class CurriculumShard : public ::testing::TestWithParam<int> {
 protected:
  // The table is read once and shared by the shards that run in one process.
  static void SetUpTestSuite() {
    table = JsonField::Parse(ReadAll(kAssets / "Json/parserData/Stage_Table_List.json")).value_or(Json());
  }

  void CheckStage(HeadlessGame& game, GameMode mode, int number);
  void CheckPlacements(HeadlessGame& game, int level);
  void CheckTimeLimit(HeadlessGame& game, int timeLimit);

  static inline Json table;
};

// An ASSERT ends this function alone, so a stage that cannot be read or built is reported and the
// caller goes on to the next. The scene is loaded afresh for each stage, after the log capture has
// begun, so that what loading logs is captured too.
void CurriculumShard::CheckStage(HeadlessGame& game, GameMode mode, int number) {
  const std::string path = GameScene::GetStageDataPath(mode, number);
  const std::optional<Json> description = JsonField::Parse(ReadAll(kAssets / (path + ".json")));
  ASSERT_TRUE(description && description->is_object()) << path;
  LogCapture log;
  ASSERT_TRUE(game.LoadGameScene());
  ASSERT_TRUE(game.SetStage(mode, number));
  EXPECT_EQ(log.Count(path + ":"), 0) << "the loader found problems in the description";
  EXPECT_EQ(StageGenerator::PlacedEntries(*game.group("Object")),
            static_cast<int>((*description)["InGameObject"].size()));
  EXPECT_EQ(StageGenerator::PlacedEntries(*game.group("Player")), 1);
  if (mode == GameMode::GM_CHALLENGE) {
    EXPECT_EQ(game.group("MissionObject")->childCount(), 1) << "the challenge keeps one of its missions";
    EXPECT_LT(StageGenerator::PlacedEntries(*game.group("MissionObject")),
              static_cast<int>((*description)["InGameMissionObject"].size()));
  } else {
    EXPECT_EQ(StageGenerator::PlacedEntries(*game.group("MissionObject")),
              static_cast<int>((*description)["InGameMissionObject"].size()));
  }
  GameView* view = game.loader()->view();
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->remainMissionCount(), 0);
  const int level = (*description)["roadLevel"].get<int>();
  CheckPlacements(game, level);
  // The table has rows for the numbered stages alone, so the challenge and the races end here.
  if (mode != GameMode::GM_STAGE) return;
  // Row n - 1 belongs to stage n, so the number is checked against the length before it is used as
  // an index.
  ASSERT_LE(number, static_cast<int>(table["StageType"].size()));
  EXPECT_EQ(view->missionType(), table["StageType"][number - 1].get<int>()) << "the stage table promises another kind";
  EXPECT_GT(table["Gold"][number - 1].get<int>(), 0);
  CheckTimeLimit(game, (*description)["remainCount"].get<int>());
}

void CurriculumShard::CheckPlacements(HeadlessGame& game, int level) {
  const VertexPath& road = game.group("Plane")->gameObject().GetComponent<PathCreator>()->path();
  std::vector<const Transform*> lots;
  for (const Transform* piece : game.group("Plane")->children())
    if (const Transform* lot = piece->Find("ParkingArea")) lots.push_back(lot);
  std::vector<const Transform*> placed;
  Collect(*game.group("Object"), placed);
  Collect(*game.group("MissionObject"), placed);
  Collect(*game.group("Player"), placed);
  // The pavement's outer edge: asphalt, kerb and pavement.
  const float edge = 4.f * static_cast<float>(level) + 0.7f + 3.3f;
  // At level 2 the edge lies 4 x 2 + 0.7 + 3.3 = 12 units from the road's path.
  for (const Transform* object : placed) {
    const GameObject& o = object->gameObject();
    // Loops laid out from the road and the lane mission stand wherever; their cars run on the road.
    if (o.GetComponent<CarPathObject>() || o.GetComponent<LaneMObject>()) continue;
    const Vec3 at = object->position();
    if (const auto* highway = o.GetComponent<HighwayCarGenerator>()) {
      for (const Vec3& start : highway->genRightList) {
        // The z of a start is an offset in the generator's own space, so the generator's place and
        // turn decide where the traffic begins; the generator itself may stand anywhere.
        const Vec3 far = object->TransformPoint(Vec3(0, 0, start.z));
        EXPECT_GT(glm::distance(road.GetClosestPointOnPath(far), far), 40.f) << "background traffic crosses the road";
      }
      continue;
    }
    const float off = glm::distance(road.GetClosestPointOnPath(at), at);
    const bool inLot = std::any_of(lots.begin(), lots.end(), [&](const Transform* lot) {
      // Measured in the lot's own space, so that a turned lot is judged along its own sides, 20
      // units each way.
      const Vec3 local = lot->InverseTransformPoint(at);
      return std::abs(local.x) < 20.f && std::abs(local.z) < 20.f;
    });
    EXPECT_TRUE(off <= edge || inLot) << o.name << " stands " << off << " off the road";
    EXPECT_LT(std::abs(at.y), 0.5f) << o.name << " floats or sinks";
  }
}

// The time a clean drive needs to the end of the mission, lights and parking manoeuvres aside.
float CleanDriveSeconds(HeadlessGame& game) {
  const VertexPath& road = game.group("Plane")->gameObject().GetComponent<PathCreator>()->path();
  // The largest time counts, not the sum: the missions lie along one drive, so the way to the
  // farthest includes the others.
  float seconds = 0;
  std::vector<const Transform*> missions;
  Collect(*game.group("MissionObject"), missions);
  for (const Transform* mission : missions) {
    const GameObject& o = mission->gameObject();
    if (o.GetComponent<GoalObject>() || o.GetComponent<ParkingArea>())
      seconds = std::max(seconds, road.GetClosestDistanceAlongPath(mission->position()) / kCleanPace);
    if (const auto* lane = o.GetComponent<LaneMObject>()) {
      // Steps of 100 and 50 make 100 + 20 + 50 + 20 = 190 units, about 17 s at the clean pace.
      float distance = 0;
      // Each step begins with a change over to its lane.
      for (const int step : lane->moveDistanceList) distance += static_cast<float>(step) + 20.f;
      seconds = std::max(seconds, distance / kCleanPace);
    }
    // A car ahead is caught up at the difference of the speeds: 60 units ahead at speed 5 takes 60
    // / 6.1, about 10 s. This needs a carSpeed below kCleanPace.
    if (const auto* cars = o.GetComponent<CarPathObject>())
      for (const int start : cars->distanceTravelledList)
        seconds = std::max(seconds, static_cast<float>(start) / (kCleanPace - cars->carSpeed));
  }
  return seconds;
}

void CurriculumShard::CheckTimeLimit(HeadlessGame& game, int timeLimit) {
  const auto* builder = game.group("Plane")->gameObject().GetComponent<MapTool>();
  // A limit of 0 or less leaves the time to the builder; the check then compares that time with
  // itself and passes.
  EXPECT_EQ(builder->GetRemainTime(), timeLimit > 0 ? timeLimit : builder->GetRemainTime());
  const float clean = CleanDriveSeconds(game);
  int bays = 0, lights = 0;
  std::vector<const Transform*> all;
  Collect(*game.group("MissionObject"), all);
  for (const Transform* t : all) bays += t->gameObject().GetComponent<ParkingArea>() != nullptr;
  for (const Transform* t : game.group("Object")->children()) lights += t->gameObject().name == "TrafficLight";
  const float limit = static_cast<float>(builder->GetRemainTime());
  // With a clean drive of 60 s, two lights and one bay, the limit must lie above 60 + 10 = 70 and
  // below 10 + 120 + 16 + 30 + 20 = 196.
  EXPECT_GT(limit - kThirdStar, clean) << "three stars are out of reach of a clean drive";
  // Nor are they given away: half the clean pace, with time for every light and bay, still misses them.
  EXPECT_LT(limit - kThirdStar, 2.f * clean + 8.f * static_cast<float>(lights) + 30.f * static_cast<float>(bays) + 20.f)
      << "three stars come without a clean drive";
}

TEST_P(CurriculumShard, EveryStageBuildsWholeOnTheRoadWithItsTablesKindAndAFairClock) {
  const auto stages = AllStages();
  // A list that came out short would let the loop below run a few times or not at all and still
  // pass.
  ASSERT_GT(stages.size(), 1000u);
  HeadlessGame game({kAssets, HOLM_GENERATED_ASSETS_DIR});
  // Shard 3 takes the entries 3, 15, 27 and so on, which spreads the sorted modes and numbers over
  // the shards.
  for (size_t i = GetParam(); i < stages.size(); i += kShards) {
    const auto [mode, number] = stages[i];
    SCOPED_TRACE(GameScene::GetStageDataPath(mode, number));
    CheckStage(game, mode, number);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, CurriculumShard, ::testing::Range(0, kShards));

TEST(CurriculumTableTest, TheTableHasARowForEveryStageAndNoMore) {
  const std::optional<Json> rows = JsonField::Parse(ReadAll(kAssets / "Json/parserData/Stage_Table_List.json"));
  ASSERT_TRUE(rows);
  int numbered = 0;
  // The challenge and the races have no rows, so they are left out of the count.
  for (const auto& [mode, number] : AllStages()) numbered += mode == GameMode::GM_STAGE;
  EXPECT_EQ(numbered, 1000);
  EXPECT_EQ((*rows)["StageType"].size(), static_cast<size_t>(numbered));
  EXPECT_EQ((*rows)["Gold"].size(), static_cast<size_t>(numbered));
}

}  // namespace
