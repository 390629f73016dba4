/*
 * Answers every sign-in with a failure: the sign-in calls meet in signinSuccess, which passes
 * LOGOUT to AdaptManager, while achievement and score reports end at a log line.
 */
#include "game/services/GPGSManager.h"

#include "engine/core/Log.h"
#include "game/services/AdaptManager.h"

namespace holm {

void GPGSManager::initGPGS() {
  Log::Info("GPGSManager: no game service is configured");
  SignInSilently();
}

void GPGSManager::SignInSilently() { signinSuccess(false); }

// Stores the follow-up before the result is known; showAchievements leaves 8 here and
// showLeaderboards 7, while a silent sign-in keeps the previous value.
void GPGSManager::SignIn(int followUp) {
  signInWith = followUp;
  signinSuccess(false);
}

void GPGSManager::SignOut() { AdaptManager::Instance()->Receive(RECVTYPE::LOGOUT); }

// Never signed in, so each screen asks for a sign-in first, which fails.
void GPGSManager::showAchievements() { SignIn(static_cast<int>(SENDTYPE::ACHIEVEMENTS_VIEW)); }
void GPGSManager::showLeaderboards() { SignIn(static_cast<int>(SENDTYPE::LEADERBOARD_VIEW)); }

void GPGSManager::unlockAchievement(int index) { Log::Info("achievement unlock failed"); }

void GPGSManager::reportLeaderboard(int leaderIndex, int data) { Log::Info("leader submit : false"); }

void GPGSManager::signinSuccess(bool isSuccess) {
  Log::Info("GPGSManager : SignIn, Success : {}", isSuccess ? "True" : "False");
  // A success would only be logged; nothing here runs the stored follow-up.
  if (!isSuccess) AdaptManager::Instance()->Receive(RECVTYPE::LOGOUT);
}

}  // namespace holm
