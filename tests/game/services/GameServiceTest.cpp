/*
 * Signs in to the local game service and checks what follows: the name dialog, the request that
 * was waiting, the lists and the saved scores. Requests enter through AdaptManager or GPGSManager
 * and sign in first when needed, with the name taken from the settings or asked for in
 * ProfilePopup. After a sign-in the pending request runs; a failed one drops it. The service keeps
 * its state in a file, so a second LocalGameService opened on it sees what a restart would.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/GameServicePopup.h"
#include "game/services/LocalGameService.h"
#include "game/services/ProfilePopup.h"
#include "game/ui/UIManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

class GameService : public ShellTest {
 protected:
  GameService() {
    // An installer's name: the sign-in does not ask for one (the tests of the dialog remove it).
    NameInSettings(R"({"profile": {"name": "Ana"}})");
    main = MainManager::Instance();
    // Titles and list lines are compared as English text below.
    main->SetChosenLanguage(static_cast<int>(LANGUAGE::EN));
    gpgs = GPGSManager::Instance();
    AttachRecordingBridge();
    AdaptManager::Instance()->SetMatchRequestHandler(
        [this](SENDTYPE type, int, int, const std::string&) { matchRequests.push_back(type); });
  }
  void NameInSettings(const std::string& settings) {
    // Some tests call this again after the managers exist, and it still takes effect because the
    // name is looked up at sign-in.
    WriteDataFile("/settings.json", settings);
    Settings::Reopen();
  }
  bool ListShown(bool leaderboards) {
    // Both lists share one popup, so the title tells them apart; a null view counts as not shown.
    GameServicePopup* popup = UIManager::Instance()->GetView<GameServicePopup>();
    return popup && UIManager::Instance()->IsTopView(GameServicePopup::GetViewName()) &&
           popup->lblTitle->text() == (leaderboards ? "Leaderboards" : "Achievements");
  }

  MainManager* main = nullptr;
  GPGSManager* gpgs = nullptr;
  std::vector<SENDTYPE> matchRequests;
};

TEST_F(GameService, TheFirstSignInAsksTheDisplayNameOnce) {
  NameInSettings("{}");
  EXPECT_FALSE(main->signIn);
  EXPECT_FALSE(gpgs->service()->HasProfile());
  AdaptManager::Instance()->SendSignIn();
  auto* dialog = UIManager::Instance()->GetView<ProfilePopup>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(UIManager::Instance()->IsTopView(ProfilePopup::GetViewName()));
  EXPECT_FALSE(main->signIn) << "not before the name is given";
  while (!dialog->name().empty()) dialog->Erase();
  EXPECT_FALSE(dialog->btnOk->interactable()) << "an empty name is not taken";
  // The leading spaces, the bar, the control character and both bytes of the accented letter are
  // dropped, leaving the seven characters of "Ana Lee"; the x's then fill the name up to the limit
  // and the rest are ignored.
  dialog->Type(std::string("  An|a\x01 \xc3\xa9Lee") + std::string(40, 'x'));
  EXPECT_EQ(dialog->name(), "Ana Lee" + std::string(LocalGameService::kMaxNameLength - 7, 'x'));
  dialog->btnOk->onClick.Invoke();
  EXPECT_TRUE(main->signIn);
  EXPECT_EQ(gpgs->service()->displayName(), dialog->name());
  EXPECT_EQ(UIManager::Instance()->viewStackCount(), 0);
  AdaptManager::Instance()->SendSignOut();
  AdaptManager::Instance()->SendSignIn();
  EXPECT_TRUE(main->signIn) << "asked once: the profile is kept";
  EXPECT_EQ(UIManager::Instance()->viewStackCount(), 0);
  EXPECT_TRUE(matchRequests.empty());
}

TEST_F(GameService, CancellingTheNameFailsTheSignInAndDropsTheRequest) {
  NameInSettings("{}");
  // The list needs a sign-in, which opens the dialog with this request waiting behind it.
  AdaptManager::Instance()->SendLeaderboards();
  auto* dialog = UIManager::Instance()->GetView<ProfilePopup>();
  ASSERT_NE(dialog, nullptr);
  dialog->BackKeyAction();
  EXPECT_FALSE(main->signIn);
  EXPECT_FALSE(gpgs->service()->HasProfile());
  EXPECT_FALSE(ListShown(true));
  EXPECT_EQ(UIManager::Instance()->viewStackCount(), 0);
}

TEST_F(GameService, TheRequestThatNeededTheSignInRunsAfterIt) {
  struct Case {
    const char* name;
    void (AdaptManager::*request)();
    bool leaderboards;
    bool achievements;
  };
  const Case cases[] = {
      {"leaderboards", &AdaptManager::SendLeaderboards, true, false},
      {"achievements", &AdaptManager::SendAchivements, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdaptManager::Instance()->SendSignOut();
    EXPECT_FALSE(main->signIn);
    (AdaptManager::Instance()->*c.request)();
    EXPECT_TRUE(main->signIn);
    EXPECT_EQ(ListShown(true), c.leaderboards);
    EXPECT_EQ(ListShown(false), c.achievements);
    // Closes the list so that the next row cannot pass on a popup left open by this one.
    UIManager::Instance()->GoHome();
    UIManager::Instance()->Hide(GameServicePopup::GetViewName());
  }
  AdaptManager::Instance()->SendSignOut();
  // The argument is the request to run after the sign-in; a match request goes on to the handler.
  // Finding exactly one entry also shows that the two rows above sent none.
  gpgs->SignIn(static_cast<int>(SENDTYPE::GAME_MULTIGAME));
  EXPECT_EQ(matchRequests, std::vector{SENDTYPE::GAME_MULTIGAME});
}

TEST_F(GameService, AFailedSignInDropsTheRequest) {
  // Bars alone leave nothing after cleaning. Unlike a missing name, this fails the sign-in without
  // opening the dialog.
  NameInSettings(R"({"profile": {"name": "|||"}})");
  AdaptManager::Instance()->SendLeaderboards();
  EXPECT_FALSE(main->signIn);
  EXPECT_EQ(UIManager::Instance()->viewStackCount(), 0);
}

TEST_F(GameService, ScoresAndAchievementsAreKeptInTheDataDirectory) {
  gpgs->unlockAchievement(2);  // signed out: not kept
  AdaptManager::Instance()->SendSignIn();
  gpgs->unlockAchievement(3);
  gpgs->unlockAchievement(99);
  gpgs->reportLeaderboard(0, 40);
  gpgs->reportLeaderboard(0, 12);  // a lower score keeps the best
  gpgs->reportLeaderboard(1, 12);  // no such board
  // A separate service on the same file sees what was written to disk, not what the first one
  // holds in memory.
  LocalGameService reread(dataDir() / LocalGameService::kFile);
  EXPECT_FALSE(reread.IsUnlocked(gpgs->achieveList[2]));
  EXPECT_TRUE(reread.IsUnlocked(gpgs->achieveList[3]));
  EXPECT_EQ(reread.Best(gpgs->leaderList[0]), 40);
  std::istringstream lines(GameServicePopup::AchievementLines());
  std::vector<std::string> shown;
  // Splitting into lines makes the position in shown match the index in achieveList.
  for (std::string line; std::getline(lines, line);) shown.push_back(line);
  ASSERT_EQ(shown.size(), gpgs->achieveList.size());
  EXPECT_EQ(shown[2], "[ ] Stages cleared: 50");
  EXPECT_EQ(shown[3], "<color=#ffd54aff>[x]</color> Stages cleared: 100");
  EXPECT_EQ(GameServicePopup::LeaderboardLines(), "Stars   Ana   40\n");
}

TEST_F(GameService, ARestartSignsInSilentlyUnlessThePlayerSignedOut) {
  AdaptManager::Instance()->SendSignIn();
  {
    LocalGameService restarted(dataDir() / LocalGameService::kFile);
    EXPECT_TRUE(restarted.SignInSilently());
  }
  // Signing out is saved too, so the service opened next does not sign in by itself.
  AdaptManager::Instance()->SendSignOut();
  LocalGameService restarted(dataDir() / LocalGameService::kFile);
  EXPECT_FALSE(restarted.SignInSilently());
}

TEST_F(GameService, TheServerCodeNeverReachesTheLog) {
  LogCapture log;
  AdaptManager::Instance()->SendSignIn();
  const std::string code = gpgs->service()->serverAuthCode();
  // Checked first because an empty code would be found in each line, and the loop would say
  // nothing about the real one.
  ASSERT_EQ(code.size(), 32u);
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(code), std::string::npos) << line;
}

TEST(LocalGameServiceNames, AreAsciiWithoutBars) {
  struct Case {
    const char* in;
    std::optional<std::string> out;
  };
  // Outer spaces, bars and non-ASCII bytes go, and the rest is cut to 24 characters, so the 30
  // given end at x. Nothing left means no name.
  const Case cases[] = {{"  Ana  ", "Ana"},     {"a|b", "ab"},
                        {"caf\xc3\xa9", "caf"}, {"|", std::nullopt},
                        {"", std::nullopt},     {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwx"}};
  for (const Case& c : cases) EXPECT_EQ(LocalGameService::CleanName(c.in), c.out) << c.in;
}

}  // namespace
