#pragma once
// Every tuning value of the game in one read-only table. Lists are fixed-size constant arrays so that
// no caller can change them and none of them depends on static initialisation order.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "game/data/ItemPack.h"

namespace holm {

class MetaInfo {
 public:
  // Developer switches: all false in a released build. Writable so that the command line and tests
  // can turn on a development aid.
  static inline bool debugFrame = false;
  static inline bool debugRecord = false;
  static inline bool debugStageOpen = false;
  static inline bool debugShowTime = false;

  static constexpr int stageCount = 1000;
  static constexpr int scrollItemCount = 20;
  static constexpr float toZeroHandleValue = 200.f;
  static constexpr int stageCrashCountMax = 1;
  static constexpr int stageCoin = 10;
  static constexpr int itemTimer = 15;
  static constexpr int itemBlickTimer = 5;
  static constexpr float crashImmunDistance = 200.f;
  static constexpr float patrolCarDelay = 3.f;
  static constexpr int startGear = 0;
  static constexpr float parkingAreaMaxSpeed = 30.f;
  static constexpr int tutorialStage = 1;
  static constexpr float stageStarTime3 = 10.f;
  static constexpr float stageStarTime2 = 5.f;
  static constexpr float continueAddTime = 10.f;
  static constexpr std::array<int, 3> stageClearExp{10, 20, 30};
  static constexpr float carHornDistance = 10.f;
  static constexpr int challengeCrashCountMax = 1;
  static constexpr float challengeTime = 60.9f;
  static constexpr int challengeCarCount = 20;
  static constexpr int challengeReward = 2;
  static constexpr float carDistanceCheckDelay = 0.2f;
  static constexpr std::array<float, 2> carMObjectClearDistance{-100.f, -5.f};
  static constexpr int multiStageCount = 30;
  static constexpr float multiWaitTime = 15.f;
  static constexpr float multiStartTime = 2.f;
  static constexpr int multiCrashCountMax = 1;
  static constexpr float multiGameTime = 60.9f;
  static constexpr int multiReward = 30;
  // Chosen with the lobby's number keys in ghost-recording mode, so it is the one writable value.
  static inline int multiGhostIndex = -1;
  static constexpr std::array<int, 3> adsFullAddPointList{180, 180, 180};
  static constexpr int adsFullShowPoint = 360;
  static constexpr float adsFullSceneChangeDelayTime = 0.4f;
  static constexpr int TimeRewardGold = 20;
  static constexpr int timeRewarDealyTime = 600;
  static const std::array<const char*, 60> multiFakeName;
  static constexpr int multiFakeNumber = 999;
  static constexpr std::array<const char*, 4> multiFakeNation{"us", "gb", "cc", "ca"};
  static const std::array<const char*, 249> multiRotateNation;
  static constexpr std::array<const char*, 16> languageStrList{
      "ko", "en", "ja", "zh-hans", "zh-hant", "de", "it", "es", "fr", "id", "pt-br", "vi", "tr", "th", "ru", "hi"};
  static constexpr std::array<int, 6> InAppGoldList{300, 500, 1100, 3600, 6500, 15000};
  static constexpr std::array<ItemPack, 3> ItemList{{{0, 1, 200}, {0, 4, 600}, {0, 9, 1200}}};
  static constexpr std::array<int, 10> ContinueGoldList{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
  static constexpr std::array<int, 2> ReviewStageList{9, 14};
  static constexpr std::array<const char*, 18> objCarList{
      "Car_Compact1", "Car_Compact2", "Car_Compact3", "Car_Compact4", "Car_Compact5", "Car_Compact6",
      "Car_Hybrid1",  "Car_Hybrid2",  "Car_Pickup1",  "Car_Pickup2",  "Car_Pickup3",  "Car_Sedan1",
      "Car_Sedan2",   "Car_Sedan3",   "Car_Sedan4",   "Car_SUV1",     "Car_Taxi1",    "Car_Van1"};
  static constexpr std::array<const char*, 16> objBusList{"Bus_01", "Bus_02", "Bus_03", "Bus_04", "Bus_05", "Bus_06",
                                                          "Bus_07", "Bus_08", "Bus_09", "Bus_10", "Bus_11", "Bus_12",
                                                          "Bus_13", "Bus_14", "Bus_15", "Bus_16"};
  // The position in this list is the car index used by the tables, the save file and the shop.
  static constexpr std::array<const char*, 18> playerCarList{
      "Car_Compact1", "Car_Compact4", "Car_Compact2", "Car_Hybrid1", "Car_Pickup1",  "Car_Pickup2",
      "Car_Pickup3",  "Car_Sedan1",   "Car_Compact6", "Car_Taxi1",   "Car_Compact3", "Car_Sedan2",
      "Car_Sedan3",   "Car_SUV1",     "Car_Compact5", "Car_Hybrid2", "Car_Sedan4",   "Car_Van1"};
};

}  // namespace holm
