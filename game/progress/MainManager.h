#pragma once
// The progress singleton: owns the player record and the settings record in memory, decides when
// they are written, and runs the app's start-up sequence on first use.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ADREWARDTYPE.h"
#include "game/data/LANGUAGE.h"
#include "game/data/MetaInfo.h"
#include "game/data/MonoSingleton.h"
#include "game/data/Parser.h"
#include "game/progress/CarStatus.h"
#include "game/progress/FileManager.h"
#include "game/progress/HardWareInfo.h"
#include "game/progress/SettingsRecord.h"
#include "game/progress/UserInfo.h"

namespace holm {

class AdaptManager;

class MainManager : public MonoSingleton<MainManager> {
 public:
  // The start-up sequence; runs once, on the first use of the manager.
  void Initialize() override;

  // The device identifier from its file; false when there was none and a new one was made and written.
  bool InitUUIDFromFile();
  void InitUserInfo();
  void InitHardInfo();
  UserInfo& GetUserInfo() { return _userInfo; }
  HardWareInfo& GetHardWareInfo() { return _settings.info(); }
  // With `isGooSave` the native side is then asked to back the record up.
  bool WriteUserInfo(bool isGooSave);
  bool WriteHardInfo();

  FileManager& fileManager() { return _fileManager; }
  Parser& parser() { return _parser; }
  // Local time in the record's ticks; replaced by tests.
  void SetTickClock(std::function<int64_t()> clock) { _tickClock = std::move(clock); }

  // Every operation below that changes the player record writes it whole before it answers; a
  // refused operation, or one whose write failed, leaves the record in memory and on disk as it was.

  // Stages and stars (stage numbers are 1-based).
  int GetStageCount() const { return MetaInfo::stageCount; }
  int GetStageStar(int stageNumber) const;
  int GetTotalStar() const;
  // The stage table's StageType or Gold entry at the 0-based `stageIndex`; -1 when none is asked or it is missing.
  int GetStageStatus(int stageIndex, bool isStageType, bool isGold) const;
  // Stars, cars unlocked by progress, experience for the selected car and the stage's gold; backed up.
  bool ClearStage(int stageNumber, int starCount);

  // Coin pickups of a stage, one bit each. The question pads the list with zeros up to the stage, in memory only.
  bool GetStageCoinIsRemain(int stageNum, int itemIndex);
  bool GetStageCoinItem(int stageNum, int itemIndex);

  int GetUserGold() const { return _userInfo.gold; }
  // In memory only: the caller's next write keeps it.
  void AddGold(int gold);
  // A completed store purchase of product `index`.
  bool BuyInapp(int index);

  int GetItem(int index) const;
  // In memory only, like AddGold.
  void AddItem(int index, int value);
  bool UseItem(int index);
  bool BuyItem(int index);

  int ContinueGold(int continueCount) const;
  bool ContinueGame(int continueCount);

  bool GetCanGetTimeReward() const;
  bool GetTimeReward();

  bool GetCanReviewPopup() const;
  // Accepting skips the following prompt as well.
  bool SetReview(bool isOk);

  bool ClearChallenge(int missionCount);
  bool ClearMulti(bool isWin);
  // Slot 0 two-player wins, slot 1 challenge missions.
  bool SetAddScore(int index, int count);
  int GetMultiStage() const;
  std::string GetMultiFakeName() const;
  std::string GetMultiFakeNation() const;

  // The argument is not used: everything reached is reported on every call.
  void CheckAchievement(int type);
  void CheckLeaderboard(int type);

  // Rewarded videos and interstitials.
  void SetVideoAds(bool isReady, int index);
  bool GetReadyVideoAds() const { return adsVideoReady1 && adsVideoReady2; }
  // The reward is stored as pending even when no video is ready.
  bool ShowVideoAds(ADREWARDTYPE type, int value1, int value2);
  // Pays the pending reward once the video was watched; backed up.
  bool GetVideoAdsReward();
  int GetAdRewardValue(int index) const;
  // True when an interstitial was requested: the caller delays its scene change by it.
  bool SetFullAds(int pointType);

  // Settings. Each setter writes the settings file and answers whether that worked; the change is
  // kept in memory even when it did not.
  bool GetAudioBgm() const { return _settings.info().sound_bgm; }
  bool SetAudioBgm(bool isOn);
  bool GetAudioEff() const { return _settings.info().sound_eff; }
  // Also switches the running car's engine sounds.
  bool SetAudioEff(bool isOn);
  int GetControlType() const { return _settings.info().controlType; }
  bool SetControlType(int type);
  int GetCameraType() const { return _settings.info().cameraType; }
  // The camera kind and its orbit angles (radians), as the game scene leaves them.
  bool SetCameraType(int type, float yRot, float xRot);
  bool GetAgreeKr() const { return _settings.info().isAgreeKr; }
  bool SetAgreeKr(bool isAgree);
  bool GetFirebaseRead() const { return _settings.info().isFirebaseStorageRead; }
  bool SetFirebaseRead(bool isRead);
  // The language the player chose (a LANGUAGE value), or HardWareInfo::kDeviceLanguage to follow
  // the device's report. The texts of the new language come at once.
  int GetChosenLanguage() const { return _settings.info().language; }
  bool SetChosenLanguage(int languageCode);
  void ChangeSocialMedia() { socialMedia = 1 - socialMedia; }
  int GetSocialMedia() const { return socialMedia; }

  // Cars, by their index in MetaInfo::playerCarList.
  bool GetHaveACar(int carIndex) const;
  int GetCarOpenType(int carIndex) const;
  int GetCarOpenValue(int carIndex) const;
  // Does not select the car.
  bool BuyCar(int carIndex, bool isAdsBuy);
  int GetCarIndex() const { return _userInfo.carIndex; }
  bool SetCarIndex(int carIndex);
  std::optional<Vec3> GetCarParkingArea(int carIndex, int parkingAreaIndex) const;
  std::optional<Vec3> GetCarCamera(int carIndex, int CameraIndex) const;
  std::optional<float> GetCarHeight(int carIndex) const;

  // Upgrade list values; -1 when the value does not exist. A level of -1 is the stat's saved level.
  float GetCarStatus(int carIndex, int statusType, bool isStatus, bool isPrice, int paramLevel) const;
  float GetCarStatus(int carIndex, std::string_view paramName, int paramLevel) const;
  bool SetUpgrade(int carIndex, int statusType, bool isAdsUpgrade);

  // Car-level list values; a level of -1 is the car's whole level.
  float GetCarStatus2(int carIndex, std::string_view paramName, int paramLevel) const;
  float GetCarStatus2(int carIndex, int statusType, int paramLevel) const;
  // 0 to 3 with the progress through the current step; -1 for a car that does not exist.
  float GetLevel(int carIndex) const;
  bool SetExp(int carIndex, int addExp);
  // What the car is built with for driving, from its upgrades and level.
  std::optional<CarPhysics> GetCarPhysics(int carIndex) const;

  // Run-time state, not saved.
  int adsFullPoint = 0;
  bool adsVideoReady1 = true;
  bool adsVideoReady2 = false;
  ADREWARDTYPE adRewardType = ADREWARDTYPE::GOLD;
  int adRewardValue1 = 0;
  int adRewardValue2 = 0;
  int socialMedia = 0;
  bool signIn = false;
  bool multiPlaying = false;
  bool multiEnemyDisconnect = false;
  bool multiMyRematch = false;
  bool multiEnemyRematch = false;

  // Replaced when the native side reports them.
  std::string appName;
  std::string appVersion = "1.0.0";
  std::string packageName = "com.tandrel.holmtrace";
  // The app's numeric store id on the other platform; it has no listing there.
  std::string iosPackageName;
  std::string nation;
  LANGUAGE language = LANGUAGE::KO;
  bool isFirstMainView = true;
  std::array<std::string, MetaInfo::InAppGoldList.size()> InAppPriceList{"buy", "buy", "buy", "buy", "buy", "buy"};

  std::string uuid;
  // No player file existed at start.
  bool isFirstTime = false;

  // The stages the lobby lists: the stage table, as far as the game has stage numbers.
  int GetTableStageCount() const;
  // Stages with a recorded result, as far as the table goes.
  int GetPlayedStageCount() const;

 private:
  void ApplySoundSettings();
  // The chosen language, else the device's; the text list follows.
  void ApplyLanguage();
  void ScreenInit();
  void StartServices();
  // The native side's answers that change the app facts kept here.
  void ListenToNativeSide(AdaptManager& adapt);

  // Writes `changed`; only a record that reached the file replaces the one in memory.
  bool CommitUserInfo(UserInfo changed, bool isGooSave);
  // The stage table's Gold entry; -1 when missing.
  int StageGold(int stageIndex) const;
  static int StageTableEntry(const std::vector<int>& list, int stageIndex);
  // One value of an upgrade list ("_Status" or "_Price") of a stat; -1 when missing.
  float UpgradeListValue(int carIndex, int statusType, std::string_view list, int paramLevel) const;
  const Car_Table* CarRow(int carIndex) const;
  bool IsCarIndex(int carIndex) const;
  // The car rules on a copy of the record; false when refused.
  bool GrantCar(UserInfo& user, int carIndex, bool isAdsBuy) const;
  bool AddExp(UserInfo& user, int carIndex, int addExp) const;
  bool RaiseUpgrade(UserInfo& user, int carIndex, int statusType, bool isAdsUpgrade) const;
  static void AddItemTo(UserInfo& user, int index, int value);
  void PlaySFX(const char* clipPath);

  FileManager _fileManager;
  Parser _parser;
  std::function<int64_t()> _tickClock;
  UserInfo _userInfo;
  SettingsRecord _settings{_fileManager};
  LANGUAGE _deviceLanguage = LANGUAGE::KO;
};

}  // namespace holm
