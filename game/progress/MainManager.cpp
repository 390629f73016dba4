/*
 * Holds the player record and the device settings of the running game and applies the rules that
 * change them: stage rewards, gold, items, cars, upgrades, advertisements and language. Initialize
 * loads everything first, then connects the native side and starts the services. An action that
 * changes the player record normally edits a copy and hands it to CommitUserInfo, which writes it
 * to disk before it replaces the one in memory. AddGold, AddItem and GetStageCoinIsRemain are the
 * exceptions: they touch the record in memory and leave the writing to a later call.
 */
#include "game/progress/MainManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/FontLibrary.h"
#include "game/data/ACHIEVEMENT.h"
#include "game/data/CarOpenType.h"
#include "game/data/LEADERBOARD.h"
#include "game/data/TextData.h"
#include "game/data/TextManager.h"
#include "game/progress/AdsPacing.h"
#include "game/progress/CarRules.h"
#include "game/progress/NativeEventReceivers.h"
#include "game/progress/Saturating.h"
#include "game/progress/StageProgressRules.h"
#include "game/progress/SubstituteOpponent.h"
#include "game/progress/UUID.h"
#include "game/services/AdaptManager.h"
#include "game/services/AdmobManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/GdprManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/AudioManager.h"
#include "game/ui/FrameRateDisplay.h"

namespace holm {

namespace {

// Item kinds are the ones the shop's packs hold.
constexpr int kItemKindCount = [] {
  // One more than the highest kind in the shop's packs, worked out at compile time: packs of kinds
  // 0, 1, 1 and 2 give 3. A new kind in ItemList thus raises the limit that AddItemTo checks
  // without an edit here.
  int count = 0;
  for (const ItemPack& pack : MetaInfo::ItemList) count = std::max(count, pack.kind + 1);
  return count;
}();

// A missing resource and an empty one both come back as empty text, so the readers that use this
// cannot tell them apart.
std::string ReadResourceText(const std::string& path) {
  std::optional<std::string> text = ResourceStore::Get().ReadText(path);
  return text ? std::move(*text) : std::string();
}

}  // namespace

// The order matters. The data directory and the resource readers must be set before anything is
// loaded, and the settings must be loaded before the language and the sound volumes are taken from
// them.
void MainManager::Initialize() {
  _fileManager.SetDataDirectory(DataDirectory::Path());
  _fileManager.SetResourceReader(ReadResourceText);
  _parser.SetResourceReader(ReadResourceText);
  _parser.Initialize();
  InitUUIDFromFile();
  InitUserInfo();
  InitHardInfo();
  // The function reads `language` each time it is called, so later language changes need no new
  // registration. It holds `this`, as the native receivers do, so the manager must outlive them.
  TextManager::Instance()->SetLanguageSource([this] { return static_cast<int>(language); });
  ApplyLanguage();
  ApplySoundSettings();
  ScreenInit();
  AdaptManager* adapt = AdaptManager::Instance();
  // The receivers are in place before the first message goes out, so that an answer to it finds
  // someone listening.
  ListenToNativeSide(*adapt);
  adapt->SendUUID(uuid);
  adapt->SendAppName();
  adapt->SendAppVersion();
  StartServices();
}

// True means that the identifier came from the file. False means that a new one was made, whether
// or not it could be written; `uuid` is set in both cases.
bool MainManager::InitUUIDFromFile() {
  uuid = _fileManager.ReadUUID();
  if (!uuid.empty()) return true;
  uuid = UUID::DeviceIdentifier(UUID::M_Create_UUID());
  // The new identifier still serves this session; the next start makes another one.
  if (!_fileManager.WriteUUID(uuid)) Log::Error("InitUUIDFromFile: the device identifier could not be written");
  return false;
}

void MainManager::InitUserInfo() {
  _userInfo = _fileManager.ReadUserInfo(isFirstTime);
  Log::Info("Player record in use: save {}, {} gold, {} stages cleared", _userInfo.saveCount, _userInfo.gold,
            _userInfo.starList.size());
}

void MainManager::InitHardInfo() { _settings.Load(); }

// Passes a copy of the record in memory, so gold and items added by AddGold and AddItem reach the
// disk here, and the raised save count comes back into memory.
bool MainManager::WriteUserInfo(bool isGooSave) { return CommitUserInfo(_userInfo, isGooSave); }

// The one path by which a changed record becomes the current one. The write comes first: if it
// fails, `_userInfo` is untouched and memory does not run ahead of the disk. `changed` is taken by
// value because the write raises its saveCount, and that new count must end up in `_userInfo`.
bool MainManager::CommitUserInfo(UserInfo changed, bool isGooSave) {
  if (!_fileManager.WriteUserInfo(changed)) return false;
  _userInfo = std::move(changed);
  // Built from `_userInfo`, since `changed` has just been moved from. The outcome of this send
  // does not affect the return value.
  if (isGooSave) AdaptManager::Instance()->SendGooglePlaySave(_userInfo.ToJson());
  return true;
}

bool MainManager::WriteHardInfo() { return _settings.Write("settings"); }

void MainManager::ApplySoundSettings() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetVolumeBGM(GetAudioBgm() ? 1.f : 0.f);
  audio->SetVolumeSFX(GetAudioEff() ? 1.f : 0.f);
}

// Runs at start, after the player chooses and when the device reports its language. A chosen code
// of 3 wins over the device's language, and -1 follows it. `language` must be set before the texts
// are read and the font is told, because both steps take it from there.
void MainManager::ApplyLanguage() {
  const int chosen = GetChosenLanguage();
  language = chosen == HardWareInfo::kDeviceLanguage ? _deviceLanguage : static_cast<LANGUAGE>(chosen);
  TextManager::Instance()->ReadTextData(static_cast<int>(language));
  // Han characters differ between Japan, mainland China and Taiwan; texts draw the player's.
  ui::FontLibrary::Get().SetDefaultLanguage(TextData::ListName(static_cast<int>(language)));
}

// The window keeps the 1280 x 720 design size, never dims and caps at 60 frames per second by its
// own options; here the safe area is reported and, with the debug switch, the frame rate shown.
void MainManager::ScreenInit() {
  const ScreenRect area = Screen::safeArea();
  Log::Info("ScreenInit : (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.x, area.y, area.width, area.height);
  if (MetaInfo::debugFrame) FrameRateDisplay::Instance();
}

// Connects the messages of the native side to the fields they fill. A message without fields
// leaves the earlier value standing instead of clearing it.
void MainManager::ListenToNativeSide(AdaptManager& adapt) {
  adapt.SetReceiver(RECVTYPE::APPNAME, [this](int, const std::vector<std::string>& fields) {
    if (!fields.empty()) appName = fields[0];
  });
  adapt.SetReceiver(RECVTYPE::APPVERSION, [this](int, const std::vector<std::string>& fields) {
    if (!fields.empty()) appVersion = fields[0];
  });
  adapt.SetReceiver(RECVTYPE::LANGUAGE, [this](int number, const std::vector<std::string>&) {
    // Checked before the cast, so that `_deviceLanguage` holds no number outside KO to HI.
    if (number < static_cast<int>(LANGUAGE::KO) || number > static_cast<int>(LANGUAGE::HI)) {
      Log::Warn("AdaptManager: no language {}", number);
      return;
    }
    // Kept even while the player has a language of their own choice, so that going back to the
    // device's language later shows the right one.
    _deviceLanguage = static_cast<LANGUAGE>(number);
    ApplyLanguage();
  });
  adapt.SetReceiver(RECVTYPE::NATION, [this](int, const std::vector<std::string>& fields) {
    if (!fields.empty()) nation = fields[0];
  });
  adapt.SetReceiver(RECVTYPE::INAPPLIST, [this](int, const std::vector<std::string>& fields) {
    // Stops at the shorter of the two lists: with three prices received, the entries from index 3
    // on keep the text they had.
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

// If both flags are set the stage type wins; with neither set the answer is -1. The index counts
// from 0, so stage number 1 is index 0.
int MainManager::GetStageStatus(int stageIndex, bool isStageType, bool isGold) const {
  if (isStageType) return StageTableEntry(_parser.GetStage_Table().StageType, stageIndex);
  if (isGold) return StageGold(stageIndex);
  return -1;
}

int MainManager::StageGold(int stageIndex) const { return StageTableEntry(_parser.GetStage_Table().Gold, stageIndex); }

// The -1 for an index outside the table is also how ClearStage learns that a stage has no row.
int MainManager::StageTableEntry(const std::vector<int>& list, int stageIndex) {
  if (stageIndex < 0 || stageIndex >= static_cast<int>(list.size())) return -1;
  return list[stageIndex];
}

// Collects stars, newly opened cars, experience and gold in one copy and commits them together, so
// a failed write gives none of them. The stage number and the star count are checked before
// anything changes; stars run from 1 to the length of stageClearExp.
bool MainManager::ClearStage(int stageNumber, int starCount) {
  const int stageGold = StageProgressRules::IsStageNumber(stageNumber) ? StageGold(stageNumber - 1) : -1;
  if (stageGold < 0 || starCount < 1 || starCount > static_cast<int>(MetaInfo::stageClearExp.size())) {
    Log::Error("ClearStage: no stage {} with {} stars", stageNumber, starCount);
    return false;
  }
  UserInfo changed = _userInfo;
  StageProgressRules::RecordStars(changed, stageNumber, starCount);
  int granted = 0;
  for (int c = 0; c < static_cast<int>(MetaInfo::playerCarList.size()); ++c) {
    // The comparison is "at most", not "equal": clearing stage 12 also tries a car that opens at
    // stage 10, so a car passed over earlier can still be granted.
    const Car_Table* row = CarRow(c);
    if (row && row->OpenType == static_cast<int>(CarOpenType::StageProgress) && row->OpenValue <= stageNumber &&
        GrantCar(changed, c, false))
      ++granted;
  }
  // Goes to the car the player is driving, and three stars take entry 2 of the list. The result is
  // not checked, so a car that cannot take experience does not hold back the other rewards.
  AddExp(changed, changed.carIndex, MetaInfo::stageClearExp[starCount - 1]);
  changed.gold = Saturating::Add(changed.gold, stageGold);
  if (!CommitUserInfo(std::move(changed), true)) return false;
  // Played after the write and once, however many cars were granted.
  if (granted > 0) PlaySFX("Sounds/SFX/Sn10");
  return true;
}

// ---- Coin pickups

bool MainManager::GetStageCoinIsRemain(int stageNum, int itemIndex) {
  if (!StageProgressRules::IsStageNumber(stageNum) || !StageProgressRules::IsCoinIndex(itemIndex)) return false;
  // Pads the player's own record, not a copy, which is why this query is not const. Nothing is
  // written here; the padding goes to disk with the next commit.
  StageProgressRules::PadStageGold(_userInfo, stageNum);
  return StageProgressRules::CoinRemains(_userInfo, stageNum, itemIndex);
}

bool MainManager::GetStageCoinItem(int stageNum, int itemIndex) {
  if (!StageProgressRules::IsStageNumber(stageNum) || !StageProgressRules::IsCoinIndex(itemIndex)) return false;
  UserInfo changed = _userInfo;
  // The payment and the mark on the coin go into the same write, so a saved record cannot hold one
  // without the other.
  changed.gold = Saturating::Add(changed.gold, MetaInfo::stageCoin);
  StageProgressRules::MarkCoin(changed, stageNum, itemIndex);
  return CommitUserInfo(std::move(changed), false);
}

// ---- Gold and items

void MainManager::AddGold(int gold) { _userInfo.gold = Saturating::Add(_userInfo.gold, gold); }

bool MainManager::BuyInapp(int index) {
  if (index < 0 || index >= static_cast<int>(MetaInfo::InAppGoldList.size())) {
    Log::Error("BuyInapp: no product {}", index);
    return false;
  }
  UserInfo changed = _userInfo;
  changed.gold = Saturating::Add(changed.gold, MetaInfo::InAppGoldList[index]);
  if (!CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/GU3");
  return true;
}

// itemList grows when a kind is first added, so a kind beyond its end counts as none owned and is
// not an error.
int MainManager::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(_userInfo.itemList.size())) return 0;
  return _userInfo.itemList[index];
}

void MainManager::AddItem(int index, int value) { AddItemTo(_userInfo, index, value); }

// Works on the record it is given, so that a purchase can use it on a copy. A short list is filled
// up with zeros first: adding kind 2 to a list of one entry makes it three long.
void MainManager::AddItemTo(UserInfo& user, int index, int value) {
  if (index < 0 || index >= kItemKindCount) {
    Log::Error("AddItem: no item kind {}", index);
    return;
  }
  if (static_cast<int>(user.itemList.size()) <= index) user.itemList.resize(index + 1, 0);
  user.itemList[index] = Saturating::Add(user.itemList[index], value);
}

bool MainManager::UseItem(int index) {
  // A count above zero also proves that the index lies inside itemList, so the copy below can be
  // indexed without another check.
  if (GetItem(index) <= 0) return false;
  UserInfo changed = _userInfo;
  --changed.itemList[index];
  if (!CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/Sn22");
  return true;
}

bool MainManager::BuyItem(int index) {
  if (index < 0 || index >= static_cast<int>(MetaInfo::ItemList.size())) return false;
  const ItemPack& pack = MetaInfo::ItemList[index];
  // Gold equal to the price is enough and leaves 0. The copy starts from the same gold, so the
  // subtraction below cannot go under zero.
  if (pack.price > _userInfo.gold) return false;
  UserInfo changed = _userInfo;
  // The upper limit in AddItemTo comes from this same ItemList, so a pack's kind cannot exceed it
  // and the player does not pay for a refused item.
  AddItemTo(changed, pack.kind, pack.count);
  changed.gold -= pack.price;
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
  // A clock set in `_tickClock` replaces local time. This method and GetTimeReward must choose the
  // clock in the same way, because the stored time is compared with it.
  const int64_t now = _tickClock ? _tickClock() : StageProgressRules::LocalTicksNow();
  return StageProgressRules::TimeRewardDue(_userInfo, now);
}

// Checks again whether the reward is due and does not rely on an earlier GetCanGetTimeReward. The
// time is read once, so the moment that was checked is the moment that is stored.
bool MainManager::GetTimeReward() {
  const int64_t now = _tickClock ? _tickClock() : StageProgressRules::LocalTicksNow();
  if (!StageProgressRules::TimeRewardDue(_userInfo, now)) return false;
  UserInfo changed = _userInfo;
  changed.lastAccessTimeReward = now;
  changed.gold = Saturating::Add(changed.gold, MetaInfo::TimeRewardGold);
  return CommitUserInfo(std::move(changed), false);
}

// ---- Review prompts, challenge and two-player results

bool MainManager::GetCanReviewPopup() const { return StageProgressRules::ReviewDue(_userInfo); }

bool MainManager::SetReview(bool isOk) {
  UserInfo changed = _userInfo;
  // A yes counts double: from 1, accepting gives 3 and declining gives 2. ReviewDue and
  // ReviewPending are asked with this same record.
  changed.reviewCount = Saturating::Add(changed.reviewCount, isOk ? 2 : 1);
  return CommitUserInfo(std::move(changed), false);
}

// Pays one gold for each mission. Zero missions are accepted and still write the record; a
// negative count is refused.
bool MainManager::ClearChallenge(int missionCount) {
  if (missionCount < 0) return false;
  UserInfo changed = _userInfo;
  changed.gold = Saturating::Add(changed.gold, missionCount);
  return CommitUserInfo(std::move(changed), false);
}

// False stands for a lost match as well as for a failed write, and a loss writes nothing.
bool MainManager::ClearMulti(bool isWin) {
  if (!isWin) return false;
  UserInfo changed = _userInfo;
  changed.gold = Saturating::Add(changed.gold, MetaInfo::multiReward);
  return CommitUserInfo(std::move(changed), false);
}

bool MainManager::SetAddScore(int index, int count) {
  UserInfo changed = _userInfo;
  // A record with a shorter list is filled up to two scores before the index is checked. If the
  // index is then refused, the padding is dropped with the copy.
  if (changed.score.size() < 2) changed.score.resize(2, 0);
  if (index < 0 || index >= static_cast<int>(changed.score.size())) return false;
  changed.score[index] = Saturating::Add(changed.score[index], count);
  return CommitUserInfo(std::move(changed), false);
}

int MainManager::GetMultiStage() const { return SubstituteOpponent::Stage(); }

std::string MainManager::GetMultiFakeName() const { return SubstituteOpponent::Name(); }

std::string MainManager::GetMultiFakeNation() const { return SubstituteOpponent::Nation(); }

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
  // The counts are one above the number in the achievement's name: BUYCAR1 needs two cars,
  // BUYCAR15 sixteen.
  static constexpr std::array<Reached, 4> kCars{
      {{2, ACHIEVEMENT::BUYCAR1}, {6, ACHIEVEMENT::BUYCAR5}, {11, ACHIEVEMENT::BUYCAR10}, {16, ACHIEVEMENT::BUYCAR15}}};
  AdaptManager* adapt = AdaptManager::Instance();
  const auto send = [adapt](const auto& rows, int count) {
    for (const Reached& row : rows) {
      // Stops at the first row not reached, so the rows must stay in ascending order. With 50
      // cleared stages, STAGE1, STAGE10 and STAGE50 are sent and the loop ends at 100. Rows
      // reached earlier are sent again on each call.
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
  // Readiness is kept for index 1; reports about other indexes are ignored.
  if (index == 1) adsVideoReady2 = isReady;
}

// Stores what the video will pay, for GetVideoAdsReward to read later. For GOLD value1 is the
// amount, for UPGRADE the values are the car and the stat, and for BUYCAR value1 is the car. They
// are stored before the readiness check, so a call that returns false has still replaced the
// previous ones.
bool MainManager::ShowVideoAds(ADREWARDTYPE type, int value1, int value2) {
  adRewardType = type;
  adRewardValue1 = value1;
  adRewardValue2 = value2;
  if (!GetReadyVideoAds()) return false;
  AdaptManager::Instance()->SendRewardAd();
  return true;
}

// Pays the reward that the last ShowVideoAds stored. The return value tells whether the record was
// written; `carGranted` decides nothing but the sound.
bool MainManager::GetVideoAdsReward() {
  UserInfo changed = _userInfo;
  bool carGranted = false;
  switch (adRewardType) {
    case ADREWARDTYPE::GOLD:
      changed.gold = Saturating::Add(changed.gold, adRewardValue1);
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
  // Cleared before the write, so even after a failed one SetVideoAds has to report a new video as
  // ready. An unknown reward type leaves the mark as it was.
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
  if (!AdsPacing::CountSceneChange(adsFullPoint, pointType)) return false;
  // The true that follows means that the advertisement was requested, not that it was shown.
  AdaptManager::Instance()->SendFullAd();
  return true;
}

// ---- Settings

bool MainManager::SetAudioBgm(bool isOn) {
  // The volume changes before the setting is written, so the switch is heard at once even if the
  // write fails.
  AudioManager::Instance()->SetVolumeBGM(isOn ? 1.f : 0.f);
  return _settings.Change("music switch", [isOn](HardWareInfo& s) { s.sound_bgm = isOn; });
}

bool MainManager::SetAudioEff(bool isOn) {
  AudioManager::Instance()->SetVolumeSFX(isOn ? 1.f : 0.f);
  const bool written = _settings.Change("effects switch", [isOn](HardWareInfo& s) { s.sound_eff = isOn; });
  // Switches the children on or off and leaves the parent object alone. A scene without this
  // object is skipped, and the return value speaks of the written setting alone.
  if (GameObject* engineAudio = GameObject::Find("EngineAudio"))
    for (Transform* child : engineAudio->transform().children()) child->gameObject().SetActive(isOn);
  return written;
}

bool MainManager::SetControlType(int type) {
  return _settings.Change("control layout", [type](HardWareInfo& s) { s.controlType = type; });
}

bool MainManager::SetCameraType(int type, float yRot, float xRot) {
  // The kind and both angles go into one change, so that they are saved together.
  return _settings.Change("camera kind", [type, yRot, xRot](HardWareInfo& s) {
    s.cameraType = type;
    s.cameraYRot = yRot;
    s.cameraXRot = xRot;
  });
}

// Accepts -1 to 15, where -1 goes back to the device's language. The check stands before the
// change because ApplyLanguage casts the stored number to a LANGUAGE. The language is applied
// whatever the write returned.
bool MainManager::SetChosenLanguage(int languageCode) {
  if (languageCode < HardWareInfo::kDeviceLanguage || languageCode >= HardWareInfo::kLanguageCount) {
    Log::Warn("SetChosenLanguage: no language {}", languageCode);
    return false;
  }
  const bool written = _settings.Change("language", [languageCode](HardWareInfo& s) { s.language = languageCode; });
  ApplyLanguage();
  return written;
}

bool MainManager::SetAgreeKr(bool isAgree) {
  return _settings.Change("terms answer", [isAgree](HardWareInfo& s) { s.isAgreeKr = isAgree; });
}

bool MainManager::SetFirebaseRead(bool isRead) {
  return _settings.Change("cloud read mark", [isRead](HardWareInfo& s) { s.isFirebaseStorageRead = isRead; });
}

// ---- Cars

bool MainManager::IsCarIndex(int carIndex) const {
  return carIndex >= 0 && carIndex < static_cast<int>(MetaInfo::playerCarList.size());
}

// Translates the player's car index into a table row by way of playerCarList. The result is null
// for an index outside that list, so callers must test it. A row also proves that the index is not
// negative, which is why callers check just the upper end of their own lists.
const Car_Table* MainManager::CarRow(int carIndex) const {
  if (!IsCarIndex(carIndex)) {
    Log::Error("No car {}", carIndex);
    return nullptr;
  }
  return _parser.GetCar_Table(MetaInfo::playerCarList[carIndex]);
}

// carList may be shorter than the list of cars; a car beyond its end is simply not owned, and
// nothing is logged.
bool MainManager::GetHaveACar(int carIndex) const {
  if (carIndex < 0 || carIndex >= static_cast<int>(_userInfo.carList.size())) return false;
  return _userInfo.carList[carIndex];
}

int MainManager::GetCarOpenType(int carIndex) const {
  // A negative index is answered without a log line, and together with GetCarOpenValue it reads as
  // a car that opens at stage 0.
  if (carIndex < 0) return static_cast<int>(CarOpenType::StageProgress);
  const Car_Table* row = CarRow(carIndex);
  return row ? row->OpenType : 0;
}

int MainManager::GetCarOpenValue(int carIndex) const {
  if (carIndex < 0) return 0;
  const Car_Table* row = CarRow(carIndex);
  return row ? row->OpenValue : 0;
}

// Changes the record passed in and writes nothing, so ClearStage can grant several cars and still
// save once.
bool MainManager::GrantCar(UserInfo& user, int carIndex, bool isAdsBuy) const {
  const Car_Table* row = CarRow(carIndex);
  return row && CarRules::Grant(user, *row, carIndex, isAdsBuy);
}

bool MainManager::BuyCar(int carIndex, bool isAdsBuy) {
  UserInfo changed = _userInfo;
  // The order of the two conditions matters: a refused grant ends the test before the copy is
  // moved and written.
  if (!GrantCar(changed, carIndex, isAdsBuy) || !CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/Sn10");
  return true;
}

bool MainManager::SetCarIndex(int carIndex) {
  // Ownership is checked as well as the index, so the saved carIndex names a car the player has.
  if (!IsCarIndex(carIndex) || !GetHaveACar(carIndex)) return false;
  UserInfo changed = _userInfo;
  changed.carIndex = carIndex;
  if (!CommitUserInfo(std::move(changed), false)) return false;
  PlaySFX("Sounds/SFX/GU7");
  return true;
}

// The empty result keeps a missing point apart from a real one at the origin.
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

// If both flags are set the status value wins over the price; with neither the answer is -1, which
// is also the answer for an unknown car or stat.
float MainManager::GetCarStatus(int carIndex, int statusType, bool isStatus, bool isPrice, int paramLevel) const {
  if (isStatus) return UpgradeListValue(carIndex, statusType, "_Status", paramLevel);
  if (isPrice) return UpgradeListValue(carIndex, statusType, "_Price", paramLevel);
  return -1.f;
}

float MainManager::UpgradeListValue(int carIndex, int statusType, std::string_view list, int paramLevel) const {
  if (statusType < 0 || statusType >= CarStatus::kStatCount) return -1.f;
  // Builds the list's name from the stat's name and the ending, so the names in kStatNames must
  // match the start of the names UpgradeValue knows.
  return GetCarStatus(carIndex, std::string(CarStatus::kStatNames[statusType]).append(list), paramLevel);
}

float MainManager::GetCarStatus(int carIndex, std::string_view paramName, int paramLevel) const {
  const Car_Table* row = CarRow(carIndex);
  if (!row || carIndex >= static_cast<int>(_userInfo.carUpgradeList.size())) return -1.f;
  return CarStatus::UpgradeValue(*row, _userInfo.carUpgradeList[carIndex], paramName, paramLevel);
}

bool MainManager::RaiseUpgrade(UserInfo& user, int carIndex, int statusType, bool isAdsUpgrade) const {
  const Car_Table* row = CarRow(carIndex);
  return row && CarRules::RaiseUpgrade(user, *row, carIndex, statusType, isAdsUpgrade);
}

// Commits only if the upgrade was made, so false means either a refusal or a failed write, and in
// both cases the record stays as it was.
bool MainManager::SetUpgrade(int carIndex, int statusType, bool isAdsUpgrade) {
  UserInfo changed = _userInfo;
  return RaiseUpgrade(changed, carIndex, statusType, isAdsUpgrade) && CommitUserInfo(std::move(changed), false);
}

// The counterpart of GetCarStatus for values that depend on the car's experience: it reads
// carExpList, not carUpgradeList, and the two lists can differ in length.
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
  return row && CarRules::AddExp(user, *row, carIndex, addExp);
}

bool MainManager::SetExp(int carIndex, int addExp) {
  UserInfo changed = _userInfo;
  return AddExp(changed, carIndex, addExp) && CommitUserInfo(std::move(changed), false);
}

std::optional<CarPhysics> MainManager::GetCarPhysics(int carIndex) const {
  const Car_Table* row = CarRow(carIndex);
  // Physics needs the upgrades and the experience of the car, so one missing entry is enough to
  // give nothing.
  if (!row || carIndex >= static_cast<int>(_userInfo.carUpgradeList.size()) ||
      carIndex >= static_cast<int>(_userInfo.carExpList.size()))
    return std::nullopt;
  return CarStatus::Physics(*row, _userInfo.carUpgradeList[carIndex], _userInfo.carExpList[carIndex]);
}

void MainManager::PlaySFX(const char* clipPath) { AudioManager::Instance()->PlaySFX(clipPath); }

int MainManager::GetTableStageCount() const {
  // The smaller of the configured count and the table's rows: with 300 configured and 280 rows it
  // is 280, so a stage without a row is not counted.
  return std::min(MetaInfo::stageCount, static_cast<int>(_parser.GetStage_Table().StageType.size()));
}

int MainManager::GetPlayedStageCount() const {
  // Capped in the same way, since a record may hold more stars than the table has stages: 285
  // entries with 280 stages give 280.
  return std::min(GetTableStageCount(), static_cast<int>(_userInfo.starList.size()));
}

}  // namespace holm
