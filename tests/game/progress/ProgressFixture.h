#pragma once
// A headless engine with silent audio and a fresh data directory, the progress manager started in it,
// and small car and stage tables whose numbers the tests know.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "tests/support/FreshDataDirectory.h"
#include "tests/support/ShippedAssets.h"

namespace holm::test {

// Car 0 is the starting car; the others cover every way of obtaining one.
struct TestCar {
  int openType;
  int openValue;
};
inline constexpr std::array<TestCar, 6> kTestCars{{{0, 0}, {1, 10}, {2, 1500}, {3, 0}, {1, 3}, {2, 100}}};
inline constexpr int kStageCountInTable = 20;

// Every car has the same ladders: top speed has three levels, the second one video-only; acceleration
// four; brake and tire two, the tire's only step video-only.
inline nlohmann::json TestCarRow(const TestCar& car) {
  return {{"Open_Type", std::to_string(car.openType)},
          {"Open_Value", std::to_string(car.openValue)},
          {"Car_Height", "0.05"},
          {"ParkingAreaList1", {-0.8, 0.3, 2.0}},
          {"ParkingAreaList2", {0.8, 0.3, 2.0}},
          {"Camera_LeftMirror1", {-1, 1, 1}},
          {"Camera_LeftMirror2", {0, 198, 0}},
          {"Exp", {100, 200, 300, 0}},
          {"Acceleration_Exp", {0, 0.5, 1, 1.5}},
          {"Maxspeed_Exp", {0, 1, 2, 4}},
          {"Brake_MBF_Exp", {0, 10, 20, 30}},
          {"Brake_BFM_Exp", {0, 5, 10, 15}},
          {"Tire_TF_Exp", {0, 0.01, 0.02, 0.03}},
          {"Tire_FCS_Exp", {0, 0.1, 0.2, 0.3}},
          {"Acceleration_Status", {10, 20, 30, 40}},
          {"Acceleration_Price", {50, 60, 70}},
          {"Acceleration_MSF", {15, 16, 17, 18}},
          {"Maxspeed_Status", {10, 20, 30}},
          {"Maxspeed_Price", {100, 0, 300}},
          {"Maxspeed_MS", {50, 60, 70}},
          {"Brake_Status", {1, 2}},
          {"Brake_Price", {40}},
          {"Brake_MBF", {1000, 1200}},
          {"Brake_BFM", {720, 900}},
          {"Tire_Status", {5, 6}},
          {"Tire_Price", {0}},
          {"Tire_TF", {0.9, 1.0}},
          {"Tire_FCS", {0.5, 0.6}}};
}

inline std::string TestCarTable() {
  nlohmann::json table = nlohmann::json::object();
  for (size_t c = 0; c < MetaInfo::playerCarList.size(); ++c)
    table[MetaInfo::playerCarList[c]] = TestCarRow(c < kTestCars.size() ? kTestCars[c] : TestCar{2, 5000});
  return table.dump();
}

// Stage n pays 9 + n gold.
inline std::string TestStageTable() {
  nlohmann::json types = nlohmann::json::array(), gold = nlohmann::json::array();
  for (int i = 0; i < kStageCountInTable; ++i) {
    types.push_back(i % 4);
    gold.push_back(10 + i);
  }
  return nlohmann::json{{"StageType", types}, {"Gold", gold}}.dump();
}

class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    RegisterAudioComponents();
    engine.AddSystem(&routines);
    engine.AddSystem(&tweens);
    engine.AddSystem(&audio);
    Random::Global().Seed(5);
    MountShippedAssets();
    main = MainManager::Instance();
    main->parser().Initialize(TestCarTable(), TestStageTable());
  }
  ~ProgressTest() override {
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().ClearCache();
  }

  // The bytes of a file in the data directory, nullopt when it does not exist.
  std::optional<std::string> DataFile(const std::string& name) const {
    std::ifstream in(dir.path() / "Json" / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::optional<std::string> RecordFile() const { return DataFile("userInfo.json"); }
  // The player record as the file holds it.
  UserInfo SavedRecord() const {
    const std::optional<std::string> text = RecordFile();
    EXPECT_TRUE(text.has_value());
    return text ? UserInfo::FromJson(*text).value_or(UserInfo{}) : UserInfo{};
  }
  UserInfo& user() { return main->GetUserInfo(); }

  // An operation that must be refused, on a record prepared by `setUp` (or a fresh one).
  struct Refusal {
    const char* name;
    std::function<void(MainManager&)> setUp;
    std::function<bool(MainManager&)> refused;
  };
  // Each refusal answers false and leaves the record, in memory and on disk, exactly as it was.
  void ExpectRefusalsChangeNothing(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.name);
      user() = UserInfo{};
      if (c.setUp) c.setUp(*main);
      ASSERT_TRUE(main->WriteUserInfo(false));
      const UserInfo before = user();
      const std::optional<std::string> file = RecordFile();
      EXPECT_FALSE(c.refused(*main));
      EXPECT_EQ(user(), before);
      EXPECT_EQ(RecordFile(), file);
    }
  }
  // Gives gold and writes it, as a payout would.
  void SetGold(int gold) {
    user().gold = gold;
    ASSERT_TRUE(main->WriteUserInfo(false));
  }

  FreshDataDirectory dir;
  RoutineScheduler routines;
  TweenManager tweens;
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  Engine engine;
  MainManager* main = nullptr;
};

}  // namespace holm::test
