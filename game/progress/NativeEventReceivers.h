#pragma once
// The native side's answers that change the player's record, the match flags or the music: taken
// here, on the progress side, and handed to MainManager's own operations. The screens that show the
// change follow through AdaptManager::AddFollower. The services that must read or replace the
// record (the store's journal, the cloud copy) are handed it here too.
#include <string>
#include <vector>

#include "game/data/TextList.h"
#include "game/services/AdaptManager.h"

namespace holm {

class MainManager;

class NativeEventReceivers {
 public:
  static constexpr const char* kMatchView = "MultiMatchPopup";
  static constexpr const char* kRewardView = "RewardPopup";

  explicit NativeEventReceivers(MainManager& main) : _main(main) {}

  // Takes every event below; `main` must outlive the receivers (both live under "_Managers").
  static void Register(AdaptManager& adapt, MainManager& main);

  void OnLogin();
  void OnLogout();
  void OnAdsReady();
  void OnAdsReward();
  void OnInappPurchase(int index);
  void OnSavedGameLoad(const std::string& record);
  void OnReward(int gold);
  void OnMatchRoomCreate(const std::vector<std::string>& fields);
  void OnMatchReady();
  void OnMapIndex();
  void OnMatchStart(const std::vector<std::string>& fields);
  void OnRematch();
  void OnDisconnect(bool self);
  void OnMusicSwitch(int number);

 private:
  void ShowRewardMessage(bool success, int gold);
  void Toast(TextList entry);

  MainManager& _main;
};

}  // namespace holm
