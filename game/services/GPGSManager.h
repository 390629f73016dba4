#pragma once
// The online game service: sign-in, achievements and leaderboards. No game service is configured
// in this build, so every sign-in fails (the game hears LOGOUT) and reports are only logged.
#include "game/data/KeptInstance.h"

namespace holm {

class GPGSManager : public KeptInstance<GPGSManager> {
 public:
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

  int signInWith = 0;

 private:
  void signinSuccess(bool isSuccess);
};

}  // namespace holm
