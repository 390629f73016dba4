#pragma once
// The game service: sign-in, achievements and leaderboards through the local game service, and
// the cloud copy of the player record after each sign-in. The record itself is the progress
// side's, handed in as a keeper.
#include <memory>
#include <string>
#include <vector>

#include "game/data/KeptInstance.h"
#include "game/services/CloudSave.h"
#include "game/services/ICloudRecordKeeper.h"
#include "game/services/ICloudStore.h"
#include "game/services/LocalGameService.h"

namespace holm {

class GPGSManager : public KeptInstance<GPGSManager> {
 public:
  static constexpr const char* kListView = "GameServicePopup";
  static constexpr int kAchievementCount = 10;

  // Once at start-up: a silent sign-in.
  void initGPGS();
  void SignInSilently();
  // `signInWith` is the request to run after a successful sign-in (a SENDTYPE value).
  void SignIn(int signInWith);
  void SignOut();
  void showAchievements();
  void showLeaderboards();
  void unlockAchievement(int index);
  void reportLeaderboard(int leaderIndex, int data);

  // Set by the progress side before initGPGS.
  void SetRecordKeeper(std::shared_ptr<ICloudRecordKeeper> keeper) { _keeper = std::move(keeper); }
  // Replaces the cloud store chosen from the settings.
  void SetCloudStore(std::shared_ptr<ICloudStore> store) { _store = std::move(store); }
  // The cloud user: the setting "cloud.userId", else the profile's display name, sanitised.
  std::string CloudUser() const;
  // Null before initGPGS.
  LocalGameService* service() { return _service.get(); }

  int signInWith = 0;
  std::vector<std::string> achieveList;
  std::vector<std::string> leaderList;

 private:
  // Success raises LOGIN, signs in to the cloud and runs the follow-up (which keeps its value).
  void signinSuccess(bool isSuccess);
  // Asks the display name in the profile dialog, once; cancelling fails the sign-in.
  void AskProfile();
  void MakeProfile(const std::string& name);
  void CloudSignIn();
  void RunFollowUp();
  std::shared_ptr<ICloudStore> StoreFromSettings() const;

  std::unique_ptr<LocalGameService> _service;
  std::shared_ptr<ICloudRecordKeeper> _keeper;
  std::shared_ptr<ICloudStore> _store;
};

}  // namespace holm
