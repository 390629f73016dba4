/*
 * Signs the player in to the local game service and starts what depends on it. initGPGS builds the
 * service and the cloud store and tries a silent sign-in; SignIn asks for a profile first when
 * there is none. The results meet in signinSuccess, which raises LOGIN or LOGOUT and, on success,
 * starts the cloud copy and runs the request kept in signInWith. A SignIn before initGPGS fails
 * for want of a service.
 */
#include "game/services/GPGSManager.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Settings.h"
#include "game/services/AdaptManager.h"
#include "game/services/CloudUserId.h"
#include "game/services/FolderCloudStore.h"
#include "game/services/HttpClient.h"
#include "game/services/HttpCloudStore.h"
#include "game/services/ProfilePopup.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

std::string DefaultName() {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Driver";
}

}  // namespace

void GPGSManager::initGPGS() {
  const Settings& settings = Settings::Get();
  // Cleared first, so that a second call does not append the ids again and shift nothing but the
  // length of the list.
  achieveList.clear();
  for (int i = 0; i < kAchievementCount; ++i)
    achieveList.push_back(
        settings.GetString("gameService.achievement" + std::to_string(i), "HT_ACHIEVEMENT_" + std::to_string(i)));
  leaderList = {settings.GetString("gameService.leaderboardStar", "HT_LEADERBOARD_STAR")};
  _service = std::make_unique<LocalGameService>(DataDirectory::Path() / LocalGameService::kFile);
  // A store handed in through SetCloudStore beforehand is kept.
  if (!_store) _store = StoreFromSettings();
  // Comes last: a successful sign-in goes straight on to the cloud copy, which needs _store.
  SignInSilently();
}

std::shared_ptr<ICloudStore> GPGSManager::StoreFromSettings() const {
  const Settings& settings = Settings::Get();
  const std::string url = settings.GetString("cloud.url");
  // An address takes precedence over a folder when both are set.
  if (!url.empty()) return std::make_shared<HttpCloudStore>(HttpClient::Shared(), url);
  const std::string folder = settings.GetString("cloud.folder");
  return std::make_shared<FolderCloudStore>(folder.empty() ? DataDirectory::Path() / "cloud"
                                                           : std::filesystem::path(folder));
}

std::string GPGSManager::CloudUser() const {
  const std::string configured = Settings::Get().GetString("cloud.userId");
  // Without a setting and without a service the empty text is sanitised and stays empty, which
  // CloudSignIn treats as no user.
  return CloudUserId::Sanitized(configured.empty() && _service ? _service->displayName() : configured);
}

void GPGSManager::SignInSilently() {
  // signInWith is not touched here, so a success also runs the request left by an earlier SignIn.
  if (_service) signinSuccess(_service->SignInSilently());
}

void GPGSManager::SignIn(int followUp) {
  signInWith = followUp;
  // With a dialog open the result comes later, from its "ok" or "cancel"; signInWith keeps the
  // request until then.
  if (_service && !_service->HasProfile()) return AskProfile();
  signinSuccess(_service && _service->SignIn());
}

void GPGSManager::AskProfile() {
  // The first sign-in makes the profile; its name is taken this once. A name set in the settings
  // (an installer's, a test's) is taken without asking.
  const Settings& settings = Settings::Get();
  if (settings.HasKey("profile.name")) return MakeProfile(settings.GetString("profile.name"));
  // The dialog is hidden (kept) by the time its "ok" runs: the name is read from it through this.
  auto dialog = std::make_shared<Handle<ProfilePopup>>();
  // The "ok" callback must be in the options before Show returns the view, so it captures a shared
  // Handle that is filled in afterwards.
  Options options;
  options.Set("name", DefaultName());
  options.Set("ok", LambdaFunc([dialog] {
                ProfilePopup* popup = dialog->Get();
                GPGSManager::Instance()->MakeProfile(popup ? popup->name() : DefaultName());
              }));
  options.Set("cancel", LambdaFunc([] { GPGSManager::Instance()->signinSuccess(false); }));
  ViewBase* shown = UIManager::Instance()->Show(ProfilePopup::GetViewName(), options);
  // Without a dialog nobody could answer, so the sign-in goes on with the default name instead of
  // hanging.
  if (!shown) return MakeProfile(DefaultName());
  *dialog = Handle<ProfilePopup>(dynamic_cast<ProfilePopup*>(shown));
}

void GPGSManager::MakeProfile(const std::string& name) {
  // An unusable name makes no profile, so the sign-in fails.
  if (_service && !_service->HasProfile()) _service->CreateProfile(name);
  signinSuccess(_service && _service->SignIn());
}

void GPGSManager::SignOut() {
  if (_service) _service->SignOut();
  AdaptManager::Instance()->Receive(RECVTYPE::LOGOUT);
}

void GPGSManager::showAchievements() {
  // The request goes along as the follow-up: after a successful sign-in RunFollowUp calls this
  // method again, and the list then opens.
  if (!_service || !_service->signedIn()) return SignIn(static_cast<int>(SENDTYPE::ACHIEVEMENTS_VIEW));
  UIManager::Instance()->Show(kListView, Options().Set("leaderboards", false));
}

void GPGSManager::showLeaderboards() {
  if (!_service || !_service->signedIn()) return SignIn(static_cast<int>(SENDTYPE::LEADERBOARD_VIEW));
  UIManager::Instance()->Show(kListView, Options().Set("leaderboards", true));
}

void GPGSManager::unlockAchievement(int index) {
  // The range is checked before the cast, since -1 as a size_t would be a huge index. Before
  // initGPGS the list is empty and the call just logs a failure.
  const bool ok = _service && index >= 0 && index < static_cast<int>(achieveList.size()) &&
                  _service->Unlock(achieveList[static_cast<size_t>(index)]);
  Log::Info(ok ? "achievement unlock success " : "achievement unlock failed");
}

void GPGSManager::reportLeaderboard(int leaderIndex, int data) {
  const bool ok = _service && leaderIndex >= 0 && leaderIndex < static_cast<int>(leaderList.size()) &&
                  _service->Report(leaderList[static_cast<size_t>(leaderIndex)], data);
  Log::Info("leader submit : {}", ok ? "success" : "false");
}

void GPGSManager::signinSuccess(bool isSuccess) {
  Log::Info("GPGSManager : SignIn, Success : {}", isSuccess ? "True" : "False");
  if (!isSuccess) {
    AdaptManager::Instance()->Receive(RECVTYPE::LOGOUT);
    return;
  }
  AdaptManager::Instance()->Receive(RECVTYPE::LOGIN);
  // Runs before the follow-up. A FolderCloudStore answers before Read returns, so with it a
  // restore is finished by the time a list opens.
  CloudSignIn();
  RunFollowUp();
}

void GPGSManager::CloudSignIn() {
  // _service is used below without a null check because signinSuccess gets true only from a
  // service that signed in.
  const std::string user = CloudUser();
  // The session's server code stands for the credential; it is never written to the log.
  if (user.empty() || _service->serverAuthCode().empty()) {
    Log::Error("SignInWithCredentialAsync encountered an error: no cloud user");
    return;
  }
  Log::Info("User signed in successfully: {0} ({1})", _service->displayName(), user);
  // Without a keeper there is no record to copy; the sign-in still counts as successful.
  if (!_keeper || !_store) return;
  std::make_shared<CloudSave>(_store, _keeper)->Sync(user, [](CloudSave::Outcome outcome) {
    // Only a restore replaces the local record, so the other outcomes give the followers nothing
    // to reload.
    if (outcome == CloudSave::Outcome::RESTORED) AdaptManager::Instance()->RunFollowers(RECVTYPE::SAVEDGAME_LOAD);
  });
}

void GPGSManager::RunFollowUp() {
  switch (static_cast<SENDTYPE>(signInWith)) {
    case SENDTYPE::LEADERBOARD_VIEW:
      return showLeaderboards();
    case SENDTYPE::ACHIEVEMENTS_VIEW:
      return showAchievements();
    case SENDTYPE::GAME_MULTIGAME:
      return AdaptManager::Instance()->SendMultiplay();
    default:
      return;
  }
}

}  // namespace holm
