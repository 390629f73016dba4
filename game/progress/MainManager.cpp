#include "game/progress/MainManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/ACHIEVEMENT.h"
#include "game/data/LEADERBOARD.h"
#include "game/progress/NativeEventReceivers.h"
#include "game/progress/StageProgressRules.h"
#include "game/progress/UUID.h"
#include "game/services/AdaptManager.h"
#include "game/services/AdmobManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/GdprManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/AudioManager.h"

namespace holm {

namespace {

// Item kinds are the ones the shop's packs hold.
constexpr int kItemKindCount = [] {
  int count = 0;
  for (const Vec3& pack : MetaInfo::ItemList) count = std::max(count, static_cast<int>(pack.x) + 1);
  return count;
}();

std::string ReadResourceText(const std::string& path) {
  std::optional<std::string> text = ResourceStore::Get().ReadText(path);
  return text ? std::move(*text) : std::string();
}

}  // namespace

void MainManager::Initialize() {
  _fileManager.SetDataDirectory(DataDirectory::Path());
  _fileManager.SetResourceReader(ReadResourceText);
  _parser.SetResourceReader(ReadResourceText);
  _parser.Initialize();
  InitUUIDFromFile();
  InitUserInfo();
  InitHardInfo();
  ApplySoundSettings();
  ScreenInit();
  AdaptManager* adapt = AdaptManager::Instance();
  ListenToNativeSide(*adapt);
  adapt->SendUUID(uuid);
  adapt->SendAppName();
  adapt->SendAppVersion();
  StartServices();
}

bool MainManager::InitUUIDFromFile() {
  uuid = _fileManager.ReadUUID();
  if (!uuid.empty()) return true;
  uuid = UUID::DeviceIdentifier(UUID::M_Create_UUID());
  _fileManager.WriteUUID(uuid);
  return false;
}

void MainManager::InitUserInfo() { _userInfo = _fileManager.ReadUserInfo(isFirstTime); }

void MainManager::InitHardInfo() { _hardInfo = _fileManager.ReadHardInfo(); }

bool MainManager::WriteUserInfo(bool isGooSave) { return CommitUserInfo(_userInfo, isGooSave); }

bool MainManager::CommitUserInfo(UserInfo changed, bool isGooSave) {
  if (!_fileManager.WriteUserInfo(changed)) return false;
  _userInfo = std::move(changed);
  if (isGooSave) AdaptManager::Instance()->SendGooglePlaySave(_userInfo.ToJson());
  return true;
}

bool MainManager::WriteHardInfo() { return _fileManager.WriteHardInfo(_hardInfo); }

void MainManager::ApplySoundSettings() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetVolumeBGM(_hardInfo.sound_bgm ? 1.f : 0.f);
  audio->SetVolumeSFX(_hardInfo.sound_eff ? 1.f : 0.f);
}

// The window keeps the 1280 x 720 design size, never dims and caps at 60 frames per second by its
// own options; here the safe area is only reported.
void MainManager::ScreenInit() {
  const ScreenRect area = Screen::safeArea();
  Log::Info("ScreenInit : (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.x, area.y, area.width, area.height);
}

void MainManager::ListenToNativeSide(AdaptManager& adapt) {
  adapt.SetReceiver(RECVTYPE::APPNAME, [this](int, const std::vector<std::string>& fields) {
    if (!fields.empty()) appName = fields[0];
  });
  adapt.SetReceiver(RECVTYPE::APPVERSION, [this](int, const std::vector<std::string>& fields) {
    if (!fields.empty()) appVersion = fields[0];
  });
  adapt.SetReceiver(RECVTYPE::LANGUAGE, [this](int number, const std::vector<std::string>&) {
    if (number >= static_cast<int>(LANGUAGE::KO) && number <= static_cast<int>(LANGUAGE::HI))
      language = static_cast<LANGUAGE>(number);
    else
      Log::Warn("AdaptManager: no language {}", number);
  });
  adapt.SetReceiver(RECVTYPE::NATION, [this](int, const std::vector<std::string>& fields) {
    if (!fields.empty()) nation = fields[0];
  });
  adapt.SetReceiver(RECVTYPE::INAPPLIST, [this](int, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size() && i < InAppPriceList.size(); ++i) InAppPriceList[i] = fields[i];
  });
  NativeEventReceivers::Register(adapt, *this);
}

void MainManager::StartServices() {
  GdprManager* gdpr = GdprManager::Instance();
  MoreManager::Instance()->Init();
  gdpr->checkGdprOn();
  AdmobManager::Instance()->initAdmob();
  GPGSManager::Instance()->initGPGS();
}

// ---- Stages and stars

int MainManager::GetStageStar(int stageNumber) const { return StageProgressRules::StageStar(_userInfo, stageNumber); }

int MainManager::GetTotalStar() const { return StageProgressRules::TotalStar(_userInfo); }

int MainManager::GetStageStatus(int stageIndex, bool isStageType, bool isGold) const {
  const Stage_Table& table = _parser.GetStage_Table();
  const std::vector<int>* list = isStageType ? &table.StageType : isGold ? &table.Gold : nullptr;
  if (!list || stageIndex < 0 || stageIndex >= static_cast<int>(list->size())) return -1;
  return (*list)[stageIndex];
}

bool MainManager::ClearStage(int stageNumber, int starCount) {
  const int stageGold =
      StageProgressRules::IsStageNumber(stageNumber) ? GetStageStatus(stageNumber - 1, false, true) : -1;
  if (stageGold < 0 || starCount < 1 || starCount > static_cast<int>(MetaInfo::stageClearExp.size())) {
    Log::Error("ClearStage: no stage {} with {} stars", stageNumber, starCount);
    return false;
  }
  UserInfo changed = _userInfo;
  StageProgressRules::RecordStars(changed, stageNumber, starCount);
  int granted = 0;
  for (int c = 0; c < static_cast<int>(MetaInfo::playerCarList.size()); ++c) {
    const Car_Table* row = CarRow(c);
    if (row && row->OpenType == 1 && row->OpenValue <= stageNumber && GrantCar(changed, c, false)) ++granted;
  }
  AddExp(changed, changed.carIndex, MetaInfo::stageClearExp[starCount - 1]);
  changed.gold += stageGold;
  if (!CommitUserInfo(std::move(changed), true)) return false;
  if (granted > 0) PlaySFX("Sounds/SFX/Sn10");
  return true;
}

// ---- Coin pickups

bool MainManager::GetStageCoinIsRemain(int stageNum, int itemIndex) {
  if (!StageProgressRules::IsStageNumber(stageNum) || !StageProgressRules::IsCoinIndex(itemIndex)) return false;
  StageProgressRules::PadStageGold(_userInfo, stageNum);
  return StageProgressRules::CoinRemains(_userInfo, stageNum, itemIndex);
}

bool MainManager::GetStageCoinItem(int stageNum, int itemIndex) {
  if (!StageProgressRules::IsStageNumber(stageNum) || !StageProgressRules::IsCoinIndex(itemIndex)) return false;
  UserInfo changed = _userInfo;
  changed.gold += MetaInfo::stageCoin;
  StageProgressRules::MarkCoin(changed, stageNum, itemIndex);
  return CommitUserInfo(std::move(changed), false);
}

// ---- Gold and items

void MainManager::AddGold(int gold) { _userInfo.gold += gold; }

bool MainManager::BuyInapp(int index) {
  if (index < 0 || index >= static_cast<int>(MetaInfo::InAppGoldList.size())) {
    Log::Error("BuyInapp: no product {}", index);
    return false;
  }
  UserInfo changed = _userInfo;
  changed.gold += MetaInfo::InAppGoldList[index];
  if (!CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/GU3");
  return true;
}

int MainManager::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(_userInfo.itemList.size())) return 0;
  return _userInfo.itemList[index];
}

void MainManager::AddItem(int index, int value) { AddItemTo(_userInfo, index, value); }

void MainManager::AddItemTo(UserInfo& user, int index, int value) {
  if (index < 0 || index >= kItemKindCount) {
    Log::Error("AddItem: no item kind {}", index);
    return;
  }
  if (static_cast<int>(user.itemList.size()) <= index) user.itemList.resize(index + 1, 0);
  user.itemList[index] += value;
}

bool MainManager::UseItem(int index) {
  if (GetItem(index) <= 0) return false;
  UserInfo changed = _userInfo;
  --changed.itemList[index];
  if (!CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/Sn22");
  return true;
}

bool MainManager::BuyItem(int index) {
  if (index < 0 || index >= static_cast<int>(MetaInfo::ItemList.size())) return false;
  const Vec3 pack = MetaInfo::ItemList[index];
  const int kind = static_cast<int>(pack.x);
  const int price = static_cast<int>(pack.z);
  if (price > _userInfo.gold) return false;
  UserInfo changed = _userInfo;
  AddItemTo(changed, kind, static_cast<int>(pack.y));
  changed.gold -= price;
  return CommitUserInfo(std::move(changed), false);
}

// ---- Continues and the time reward

int MainManager::ContinueGold(int continueCount) const { return StageProgressRules::ContinueGold(continueCount); }

// Spent gold is written at once, so that leaving the app after a continue cannot give it back.
bool MainManager::ContinueGame(int continueCount) {
  const int price = ContinueGold(continueCount);
  if (_userInfo.gold < price) return false;
  UserInfo changed = _userInfo;
  changed.gold -= price;
  return CommitUserInfo(std::move(changed), false);
}

bool MainManager::GetCanGetTimeReward() const {
  const int64_t now = _tickClock ? _tickClock() : StageProgressRules::LocalTicksNow();
  return StageProgressRules::TimeRewardDue(_userInfo, now);
}

bool MainManager::GetTimeReward() {
  const int64_t now = _tickClock ? _tickClock() : StageProgressRules::LocalTicksNow();
  if (!StageProgressRules::TimeRewardDue(_userInfo, now)) return false;
  UserInfo changed = _userInfo;
  changed.lastAccessTimeReward = now;
  changed.gold += MetaInfo::TimeRewardGold;
  return CommitUserInfo(std::move(changed), false);
}

// ---- Review prompts, challenge and two-player results

bool MainManager::GetCanReviewPopup() const { return StageProgressRules::ReviewDue(_userInfo); }

bool MainManager::SetReview(bool isOk) {
  UserInfo changed = _userInfo;
  changed.reviewCount += isOk ? 2 : 1;
  return CommitUserInfo(std::move(changed), false);
}

bool MainManager::ClearChallenge(int missionCount) {
  if (missionCount < 0) return false;
  UserInfo changed = _userInfo;
  changed.gold += missionCount;
  return CommitUserInfo(std::move(changed), false);
}

bool MainManager::ClearMulti(bool isWin) {
  if (!isWin) return false;
  UserInfo changed = _userInfo;
  changed.gold += MetaInfo::multiReward;
  return CommitUserInfo(std::move(changed), false);
}

bool MainManager::SetAddScore(int index, int count) {
  UserInfo changed = _userInfo;
  if (changed.score.size() < 2) changed.score.resize(2, 0);
  if (index < 0 || index >= static_cast<int>(changed.score.size())) return false;
  changed.score[index] += count;
  return CommitUserInfo(std::move(changed), false);
}

int MainManager::GetMultiStage() const { return Random::Global().Range(1, MetaInfo::multiStageCount + 1); }

std::string MainManager::GetMultiFakeName() const {
  Random& random = Random::Global();
  const char* name = MetaInfo::multiFakeName[random.Range(0, static_cast<int>(MetaInfo::multiFakeName.size()))];
  return name + std::to_string(random.Range(0, MetaInfo::multiFakeNumber + 1));
}

std::string MainManager::GetMultiFakeNation() const {
  return MetaInfo::multiFakeNation[Random::Global().Range(0, static_cast<int>(MetaInfo::multiFakeNation.size()))];
}

// ---- Game service records

void MainManager::CheckAchievement(int) {
  struct Reached {
    int count;
    ACHIEVEMENT achievement;
  };
  static constexpr std::array<Reached, 6> kStages{{{1, ACHIEVEMENT::STAGE1},
                                                   {10, ACHIEVEMENT::STAGE10},
                                                   {50, ACHIEVEMENT::STAGE50},
                                                   {100, ACHIEVEMENT::STAGE100},
                                                   {200, ACHIEVEMENT::STAGE200},
                                                   {300, ACHIEVEMENT::STAGE300}}};
  static constexpr std::array<Reached, 4> kCars{
      {{2, ACHIEVEMENT::BUYCAR1}, {6, ACHIEVEMENT::BUYCAR5}, {11, ACHIEVEMENT::BUYCAR10}, {16, ACHIEVEMENT::BUYCAR15}}};
  AdaptManager* adapt = AdaptManager::Instance();
  const auto send = [adapt](const auto& rows, int count) {
    for (const Reached& row : rows) {
      if (count < row.count) return;
      adapt->SendAchievementRecode(static_cast<int>(row.achievement), 100);
    }
  };
  send(kStages, static_cast<int>(_userInfo.starList.size()));
  send(kCars, static_cast<int>(std::count(_userInfo.carList.begin(), _userInfo.carList.end(), true)));
}

void MainManager::CheckLeaderboard(int) {
  AdaptManager::Instance()->SendLeaderboardRecode(static_cast<int>(LEADERBOARD::STAR), GetTotalStar());
}

// ---- Advertisements

void MainManager::SetVideoAds(bool isReady, int index) {
  if (index == 1) adsVideoReady2 = isReady;
}

bool MainManager::ShowVideoAds(ADREWARDTYPE type, int value1, int value2) {
  adRewardType = type;
  adRewardValue1 = value1;
  adRewardValue2 = value2;
  if (!GetReadyVideoAds()) return false;
  AdaptManager::Instance()->SendRewardAd();
  return true;
}

bool MainManager::GetVideoAdsReward() {
  UserInfo changed = _userInfo;
  bool carGranted = false;
  switch (adRewardType) {
    case ADREWARDTYPE::GOLD:
      changed.gold += adRewardValue1;
      break;
    case ADREWARDTYPE::UPGRADE:
      RaiseUpgrade(changed, adRewardValue1, adRewardValue2, true);
      break;
    case ADREWARDTYPE::BUYCAR:
      carGranted = GrantCar(changed, adRewardValue1, true);
      break;
    case ADREWARDTYPE::CONTINUE:
      // The result screen continues the run itself.
      break;
    default:
      return false;
  }
  adsVideoReady2 = false;
  if (!CommitUserInfo(std::move(changed), true)) return false;
  if (carGranted) PlaySFX("Sounds/SFX/Sn10");
  return true;
}

int MainManager::GetAdRewardValue(int index) const {
  switch (index) {
    case 0:
      return static_cast<int>(adRewardType);
    case 1:
      return adRewardValue1;
    case 2:
      return adRewardValue2;
    default:
      return -1;
  }
}

bool MainManager::SetFullAds(int pointType) {
  // No interstitial is counted before the player reaches a pending review prompt.
  if (StageProgressRules::ReviewPending(_userInfo) && !GetCanReviewPopup()) return false;
  if (pointType < 0 || pointType >= static_cast<int>(MetaInfo::adsFullAddPointList.size())) return false;
  adsFullPoint += MetaInfo::adsFullAddPointList[pointType];
  if (adsFullPoint < MetaInfo::adsFullShowPoint) return false;
  adsFullPoint = 0;
  AdaptManager::Instance()->SendFullAd();
  return true;
}

// ---- Settings

void MainManager::SetAudioBgm(bool isOn) {
  _hardInfo.sound_bgm = isOn;
  AudioManager::Instance()->SetVolumeBGM(isOn ? 1.f : 0.f);
  WriteHardInfo();
}

void MainManager::SetAudioEff(bool isOn) {
  _hardInfo.sound_eff = isOn;
  AudioManager::Instance()->SetVolumeSFX(isOn ? 1.f : 0.f);
  WriteHardInfo();
  GameObject* engineAudio = GameObject::Find("EngineAudio");
  if (!engineAudio) return;
  for (Transform* child : engineAudio->transform().children()) child->gameObject().SetActive(isOn);
}

void MainManager::SetControlType(int type) {
  _hardInfo.controlType = type;
  WriteHardInfo();
}

void MainManager::SetCameraType(int type, float yRot, float xRot) {
  _hardInfo.cameraType = type;
  _hardInfo.cameraYRot = yRot;
  _hardInfo.cameraXRot = xRot;
  WriteHardInfo();
}

void MainManager::SetAgreeKr(bool isAgree) {
  _hardInfo.isAgreeKr = isAgree;
  WriteHardInfo();
}

void MainManager::SetFirebaseRead(bool isRead) {
  _hardInfo.isFirebaseStorageRead = isRead;
  WriteHardInfo();
}

// ---- Cars

bool MainManager::IsCarIndex(int carIndex) const {
  return carIndex >= 0 && carIndex < static_cast<int>(MetaInfo::playerCarList.size());
}

const Car_Table* MainManager::CarRow(int carIndex) const {
  if (!IsCarIndex(carIndex)) {
    Log::Error("No car {}", carIndex);
    return nullptr;
  }
  return _parser.GetCar_Table(MetaInfo::playerCarList[carIndex]);
}

bool MainManager::GetHaveACar(int carIndex) const {
  if (carIndex < 0 || carIndex >= static_cast<int>(_userInfo.carList.size())) return false;
  return _userInfo.carList[carIndex];
}

int MainManager::GetCarOpenType(int carIndex) const {
  if (carIndex < 0) return 1;
  const Car_Table* row = CarRow(carIndex);
  return row ? row->OpenType : 0;
}

int MainManager::GetCarOpenValue(int carIndex) const {
  if (carIndex < 0) return 0;
  const Car_Table* row = CarRow(carIndex);
  return row ? row->OpenValue : 0;
}

bool MainManager::GrantCar(UserInfo& user, int carIndex, bool isAdsBuy) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(user.carList.size()) || user.carList[carIndex]) return false;
  switch (row->OpenType) {
    case 1:
      if (static_cast<int>(user.starList.size()) < row->OpenValue) return false;
      break;
    case 2:
      if (user.gold < row->OpenValue) return false;
      user.gold -= row->OpenValue;
      break;
    case 3:
      if (!isAdsBuy) return false;
      break;
    default:
      return false;
  }
  user.carList[carIndex] = true;
  return true;
}

bool MainManager::BuyCar(int carIndex, bool isAdsBuy) {
  UserInfo changed = _userInfo;
  if (!GrantCar(changed, carIndex, isAdsBuy) || !CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/Sn10");
  return true;
}

bool MainManager::SetCarIndex(int carIndex) {
  if (!IsCarIndex(carIndex) || !GetHaveACar(carIndex)) return false;
  UserInfo changed = _userInfo;
  changed.carIndex = carIndex;
  if (!CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/GU7");
  return true;
}

std::optional<Vec3> MainManager::GetCarParkingArea(int carIndex, int parkingAreaIndex) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || parkingAreaIndex < 0 || parkingAreaIndex >= static_cast<int>(row->ParkingAreaList.size())) {
    Log::Error("Car {} has no parking point {}", carIndex, parkingAreaIndex);
    return std::nullopt;
  }
  return row->ParkingAreaList[parkingAreaIndex];
}

std::optional<Vec3> MainManager::GetCarCamera(int carIndex, int CameraIndex) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || CameraIndex < 0 || CameraIndex >= static_cast<int>(row->CameraList.size())) {
    Log::Error("Car {} has no camera value {}", carIndex, CameraIndex);
    return std::nullopt;
  }
  return row->CameraList[CameraIndex];
}

std::optional<float> MainManager::GetCarHeight(int carIndex) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row) return std::nullopt;
  return row->CarHeight;
}

float MainManager::GetCarStatus(int carIndex, int statusType, bool isStatus, bool isPrice, int paramLevel) const {
  if (statusType < 0 || statusType >= CarStatus::kStatCount || (!isStatus && !isPrice)) return -1.f;
  const std::string name = std::string(CarStatus::kStatNames[statusType]) + (isStatus ? "_Status" : "_Price");
  return GetCarStatus(carIndex, name, paramLevel);
}

float MainManager::GetCarStatus(int carIndex, std::string_view paramName, int paramLevel) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(_userInfo.carUpgradeList.size())) return -1.f;
  return CarStatus::UpgradeValue(*row, _userInfo.carUpgradeList[carIndex], paramName, paramLevel);
}

bool MainManager::RaiseUpgrade(UserInfo& user, int carIndex, int statusType, bool isAdsUpgrade) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(user.carUpgradeList.size())) return false;
  Vec4& levels = user.carUpgradeList[carIndex];
  const std::optional<int> price = CarStatus::UpgradePrice(*row, levels, statusType, isAdsUpgrade);
  // A video upgrade of a priced level still costs its price.
  if (!price || user.gold < *price) return false;
  levels = CarStatus::Upgraded(levels, statusType);
  user.gold -= *price;
  return true;
}

bool MainManager::SetUpgrade(int carIndex, int statusType, bool isAdsUpgrade) {
  UserInfo changed = _userInfo;
  return RaiseUpgrade(changed, carIndex, statusType, isAdsUpgrade) && CommitUserInfo(std::move(changed), false);
}

float MainManager::GetCarStatus2(int carIndex, std::string_view paramName, int paramLevel) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(_userInfo.carExpList.size())) return -1.f;
  return CarStatus::LevelValue(*row, _userInfo.carExpList[carIndex], paramName, paramLevel);
}

float MainManager::GetCarStatus2(int carIndex, int statusType, int paramLevel) const {
  // Only the first five car-level lists are reachable by number.
  if (statusType < 0 || statusType > 4) return -1.f;
  return GetCarStatus2(carIndex, CarStatus::kLevelListNames[statusType], paramLevel);
}

float MainManager::GetLevel(int carIndex) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(_userInfo.carExpList.size())) return -1.f;
  return CarStatus::Level(*row, _userInfo.carExpList[carIndex]);
}

bool MainManager::AddExp(UserInfo& user, int carIndex, int addExp) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(user.carExpList.size())) return false;
  int32_t& exp = user.carExpList[carIndex];
  const int64_t sum = int64_t{exp} + addExp;
  exp = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, CarStatus::ExpCap(*row)));
  return true;
}

bool MainManager::SetExp(int carIndex, int addExp) {
  UserInfo changed = _userInfo;
  return AddExp(changed, carIndex, addExp) && CommitUserInfo(std::move(changed), false);
}

std::optional<CarPhysics> MainManager::GetCarPhysics(int carIndex) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(_userInfo.carUpgradeList.size()) ||
      carIndex >= static_cast<int>(_userInfo.carExpList.size()))
    return std::nullopt;
  return CarStatus::Physics(*row, _userInfo.carUpgradeList[carIndex], _userInfo.carExpList[carIndex]);
}

void MainManager::PlaySFX(const char* clipPath) { AudioManager::Instance()->PlaySFX(clipPath); }

}  // namespace holm
