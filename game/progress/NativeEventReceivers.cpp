/*
 * Turns the native side's answers into MainManager operations, and into views, toasts or a scene
 * change where the answer calls for one. Register makes one receiver object and binds each event
 * to a method through lambdas that drop the argument the method does not take. The match handlers
 * share flags kept in MainManager: a match start resets them, and rematch and disconnect events
 * read and change them. Answers that touch the player record finish with a write, either here or
 * inside the MainManager operation they call.
 */
#include "game/progress/NativeEventReceivers.h"

#include <charconv>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "game/data/GameMode.h"
#include "game/data/TextList.h"
#include "game/data/TextManager.h"
#include "game/progress/CloudRecordKeeper.h"
#include "game/progress/MainManager.h"
#include "game/progress/UserInfo.h"
#include "game/services/GPGSManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

using Fields = std::vector<std::string>;

// The whole field must be a number that fits an int: "12" gives 12 and "-1" gives -1, while "12a",
// " 12", an empty field or an overflowing number gives no value.
std::optional<int> ParseInt(const std::string& field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

void NativeEventReceivers::Register(AdaptManager& adapt, MainManager& main) {
  // Each lambda below holds its own share of this object, so it lives as long as a receiver bound
  // to it is kept.
  const auto self = std::make_shared<NativeEventReceivers>(main);
  // Reads the count when asked, not at registration, so the answer follows later saves and a
  // replaced record.
  adapt.SetRecordVersion([&main] { return main.GetUserInfo().saveCount; });
  GPGSManager::Instance()->SetRecordKeeper(std::make_shared<CloudRecordKeeper>(main));
  auto plain = [&adapt, self](RECVTYPE type, void (NativeEventReceivers::*handler)()) {
    adapt.SetReceiver(type, [self, handler](int, const Fields&) { ((*self).*handler)(); });
  };
  auto number = [&adapt, self](RECVTYPE type, void (NativeEventReceivers::*handler)(int)) {
    adapt.SetReceiver(type, [self, handler](int value, const Fields&) { ((*self).*handler)(value); });
  };
  auto strings = [&adapt, self](RECVTYPE type, void (NativeEventReceivers::*handler)(const Fields&)) {
    adapt.SetReceiver(type, [self, handler](int, const Fields& fields) { ((*self).*handler)(fields); });
  };
  plain(RECVTYPE::LOGIN, &NativeEventReceivers::OnLogin);
  plain(RECVTYPE::LOGOUT, &NativeEventReceivers::OnLogout);
  plain(RECVTYPE::ADS_READY, &NativeEventReceivers::OnAdsReady);
  plain(RECVTYPE::ADS_REWARD, &NativeEventReceivers::OnAdsReward);
  number(RECVTYPE::INAPP_PURCHASE, &NativeEventReceivers::OnInappPurchase);
  adapt.SetReceiver(RECVTYPE::SAVEDGAME_LOAD, [self](int, const Fields& fields) { self->OnSavedGameLoad(fields[0]); });
  number(RECVTYPE::REWARD, &NativeEventReceivers::OnReward);
  strings(RECVTYPE::GAME_MATCHROOMCREATE, &NativeEventReceivers::OnMatchRoomCreate);
  plain(RECVTYPE::GAME_MATCHREADY, &NativeEventReceivers::OnMatchReady);
  plain(RECVTYPE::GAME_MAPINDEX, &NativeEventReceivers::OnMapIndex);
  strings(RECVTYPE::GAME_MATCHSTART, &NativeEventReceivers::OnMatchStart);
  plain(RECVTYPE::GAME_REMATCH, &NativeEventReceivers::OnRematch);
  adapt.SetReceiver(RECVTYPE::GAME_SELFDISCONNECT, [self](int, const Fields&) { self->OnDisconnect(true); });
  adapt.SetReceiver(RECVTYPE::GAME_ENEMYDISCONNECT, [self](int, const Fields&) { self->OnDisconnect(false); });
  number(static_cast<RECVTYPE>(kMusicSwitch), &NativeEventReceivers::OnMusicSwitch);
}

// Everything reached so far is reported again at login, which covers progress made while signed
// out.
void NativeEventReceivers::OnLogin() {
  _main.signIn = true;
  _main.CheckAchievement(-1);
  _main.CheckLeaderboard(-1);
}

void NativeEventReceivers::OnLogout() { _main.signIn = false; }

void NativeEventReceivers::OnAdsReady() { _main.SetVideoAds(true, 1); }

// The event carries no amount: what is paid is the pending reward that ShowVideoAds stored.
void NativeEventReceivers::OnAdsReward() { _main.GetVideoAdsReward(); }

void NativeEventReceivers::OnInappPurchase(int index) { _main.BuyInapp(index); }

// A copy is taken only when its save count is higher: with 7 here, a copy at 7 or 5 is ignored and
// one at 8 replaces the record.
void NativeEventReceivers::OnSavedGameLoad(const std::string& record) {
  if (record.empty()) return;
  std::optional<UserInfo> copy = UserInfo::FromJson(record);
  if (!copy) {
    Log::Warn("SAVEDGAME_LOAD: the copy is not a player record");
    return;
  }
  if (copy->saveCount <= _main.GetUserInfo().saveCount) return;
  // Kept so that a failed write can put the old record back; otherwise memory would hold progress
  // the file does not have.
  const UserInfo local = _main.GetUserInfo();
  _main.GetUserInfo() = std::move(*copy);
  if (!_main.WriteUserInfo(false)) {
    _main.GetUserInfo() = local;
    return;
  }
  // The adopted record goes through the same set-up as one read at start, and the second write
  // stores what that changed. Both writes pass false, so no backup is requested for data that just
  // came from one.
  _main.InitUserInfo();
  _main.WriteUserInfo(false);
}

// An amount below 1 stands for a failed reward: nothing is added and the failure text is shown.
void NativeEventReceivers::OnReward(int gold) {
  if (gold < 1) return ShowRewardMessage(false, 0);
  // AddGold changes memory only, so the write must follow it.
  _main.AddGold(gold);
  _main.WriteUserInfo(true);
  ShowRewardMessage(true, gold);
}

void NativeEventReceivers::OnMatchRoomCreate(const Fields& fields) {
  UIManager::Instance()->Show(kMatchView, Options().Set("nation1", fields[0]).Set("name1", fields[1]));
}

void NativeEventReceivers::OnMatchReady() {
  if (ViewBase* view = UIManager::Instance()->GetView(kMatchView)) view->Initialize(Options().Set("isWaiting", true));
}

void NativeEventReceivers::OnMapIndex() { AdaptManager::Instance()->SendMultiplay_MapIndex(_main.GetMultiStage()); }

// Fields 0 to 3 are the two nation and name pairs, field 4 the map index. The index is checked
// before any flag changes, so a bad one leaves the match state as it was.
void NativeEventReceivers::OnMatchStart(const Fields& fields) {
  const std::optional<int> mapIndex = ParseInt(fields[4]);
  if (!mapIndex) {
    Log::Warn("GAME_MATCHSTART: the map index is not a number");
    return;
  }
  _main.multiPlaying = true;
  _main.multiEnemyDisconnect = false;
  _main.multiEnemyRematch = false;
  _main.multiMyRematch = false;
  Options options;
  options.Set("nation1", fields[0]).Set("name1", fields[1]).Set("nation2", fields[2]).Set("name2", fields[3]);
  options.Set("mapIndex", *mapIndex);
  // A match view that exists takes over from here; the scene is loaded directly only without one.
  // There, index -1 marks the match as not real, while 3 would mark it as real.
  if (ViewBase* view = UIManager::Instance()->GetView(kMatchView)) return view->Initialize(options);
  options.Set("isRealMulti", *mapIndex != -1);
  SceneLoader::Instance()->SceneLoad(ScenePaths::Game, *mapIndex, GameMode::GM_MULTI, false, options);
}

void NativeEventReceivers::OnRematch() {
  _main.multiEnemyRematch = true;
  _main.multiEnemyDisconnect = false;
  // The start is sent only when this player has asked for a rematch too; the toast appears either
  // way.
  if (_main.multiMyRematch) AdaptManager::Instance()->SendGameStartRematch();
  Toast(TextList::MULTI_REMATCH);
}

void NativeEventReceivers::OnDisconnect(bool self) {
  // Tested before the flags change below, so that of two disconnect events in a row only the first
  // shows a toast and sends the exit.
  if (_main.multiPlaying && !_main.multiEnemyDisconnect) {
    Toast(self ? TextList::MULTI_CONNECTLOST : TextList::MULTI_LEFTROOM);
    AdaptManager::Instance()->SendGameExit();
  }
  _main.multiPlaying = false;
  _main.multiEnemyRematch = false;
  _main.multiEnemyDisconnect = true;
  UIManager* ui = UIManager::Instance();
  // Hidden only while on top; under another view it stays open.
  if (ui->IsTopView(kMatchView)) ui->Hide(kMatchView);
}

void NativeEventReceivers::OnMusicSwitch(int number) {
  // Zero mutes. Any other number restores the music only if the player's own setting is on, and
  // that setting is not changed here.
  AudioManager::Instance()->SetVolumeBGM(number != 0 && _main.GetAudioBgm() ? 1.f : 0.f);
}

void NativeEventReceivers::ShowRewardMessage(bool success, int gold) {
  Options options;
  TextManager* texts = TextManager::Instance();
  options.Set("title", texts->GetText(success ? TextList::REWARD_SUCCESS : TextList::REWARD_FAIL));
  if (success)
    options.Set("gold", gold);
  else
    options.Set("text", texts->GetText(TextList::REWARD_FAIL2));
  // When the view cannot be shown, the log line is the only trace of the message.
  if (!UIManager::Instance()->Show(kRewardView, options)) Log::Info("Reward message: {} gold", gold);
}

void NativeEventReceivers::Toast(TextList entry) {
  AdaptManager::Instance()->SendToastMessage(TextManager::Text(entry));
}

}  // namespace holm
