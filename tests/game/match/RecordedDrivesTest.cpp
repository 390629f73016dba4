// The computer opponents' shipped drives, read the way a race reads them: one per match stage and
// skill, each starting where its stage puts the player, the skills telling apart by when they clear.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/ResourceStore.h"
#include "game/data/MetaInfo.h"
#include "game/progress/FileManager.h"
#include "tests/support/ShippedAssets.h"

namespace holm {
namespace {

constexpr int kVariants = 3;  // careful, average, fast

std::string Resource(const std::string& path) { return ResourceStore::Get().ReadText(path).value_or(""); }

// Where the stage puts the player's car, in scene units.
Vec3 PlayerStart(int stage) {
  const std::string name = std::string("Json/mapData/M") + (stage < 10 ? "0" : "") + std::to_string(stage);
  const nlohmann::json map = nlohmann::json::parse(Resource(name), nullptr, false);
  const nlohmann::json& transform = map.at("InGamePlayer").at(0).at("Transform");
  return Vec3(transform[0].get<float>(), transform[1].get<float>(), transform[2].get<float>()) / 10.f;
}

class RecordedDrives : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MountShippedAssets();
    MetaInfo::debugRecord = true;  // picks the variant asked for instead of a random one
  }
  void TearDown() override {
    MetaInfo::debugRecord = false;
    MetaInfo::multiGhostIndex = -1;
  }
  RecordCar Read(int stage, int variant) {
    MetaInfo::multiGhostIndex = variant;
    return files.ReadRecordCar(stage);
  }
  FileManager files{{}, Resource};
};

TEST_F(RecordedDrives, EveryMatchStageHasThreeWholeDrivesFromItsStart) {
  for (int stage = 1; stage <= MetaInfo::multiStageCount; ++stage) {
    const Vec3 start = PlayerStart(stage);
    for (int variant = 0; variant < kVariants; ++variant) {
      const std::string what = std::to_string(stage) + "_" + std::to_string(variant);
      const RecordCar drive = Read(stage, variant);
      ASSERT_GT(drive.listPosition.size(), 20u) << what << ": no drive";
      EXPECT_EQ(drive.length, static_cast<int>(drive.listPosition.size())) << what;
      EXPECT_EQ(drive.listEulerAngles.size(), drive.listPosition.size()) << what;
      EXPECT_GE(drive.carIndex, 0) << what;
      EXPECT_LT(glm::distance(Vec3(drive.listPosition[0].x, 0, drive.listPosition[0].z), Vec3(start.x, 0, start.z)),
                0.5f)
          << what << ": not this stage's start";
      // An end, when the drive has one, lies within it.
      for (int end : {drive.gameClearFrame, drive.gameOverFrame}) {
        if (end == -1) continue;
        EXPECT_TRUE(end > 0 && end <= drive.length) << what << " ends at " << end;
      }
    }
  }
}

// Every opponent reaches the end (one that never does is a free win), the bolder ones sooner.
TEST_F(RecordedDrives, EveryDriveClearsAndTheBolderSkillsSooner) {
  for (int stage = 1; stage <= MetaInfo::multiStageCount; ++stage) {
    const int careful = Read(stage, 0).gameClearFrame;
    const int average = Read(stage, 1).gameClearFrame;
    const int fast = Read(stage, 2).gameClearFrame;
    EXPECT_GT(fast, 0) << "stage " << stage << ": the fast drive does not clear";
    EXPECT_GT(average, fast) << "stage " << stage;
    EXPECT_GT(careful, average) << "stage " << stage;
  }
}

}  // namespace
}  // namespace holm
