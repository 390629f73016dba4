// The scenes between the logo and the lobby, built from their shipped templates: the Korean terms,
// the EU consent and the more-games screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ShellFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/progress/MainManager.h"
#include "game/screens/AgreeScene.h"
#include "game/screens/GdprScene.h"
#include "game/screens/IntroScene.h"
#include "game/screens/UIMoregames.h"
#include "game/services/MoreManager.h"
#include "game/shell/AppQuit.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

// Walks the first scenes with real scene loads and key input. Quitting is replaced by a counter,
// so a test can go on after the game asked to quit and check how often it did.
class FirstRunScenes : public ShellTest {
 protected:
  FirstRunScenes() {
    engine.AddSystem(&input);
    Input::Reset();
    AppQuit::SetQuitAction([this] { ++quits; });
  }
  // The action captures this fixture, so it must be gone before the fixture is.
  ~FirstRunScenes() override { AppQuit::SetQuitAction(nullptr); }

  // The logo, then whatever follows it.
  void StartTheApp() {
    // Saved files and the country source have to be prepared before this call, as they decide
    // which scene follows the logo. The 3.8 seconds cover the logo and the change of scene.
    AttachRecordingBridge();
    ASSERT_TRUE(engine.scenes().LoadScene(IntroScene::GetScenePath()));
    RunSeconds(3.8f);
  }
  // Press and release each get a frame of their own. Without the frame after the release, a second
  // call might not count as a new press.
  void PressBack() {
    Input::InjectKey(KeyCode::Escape, true);
    RunSeconds(1.f / 60);
    Input::InjectKey(KeyCode::Escape, false);
    RunSeconds(1.f / 60);
  }
  template <typename T>
  T* Script() {
    return FindObjectOfType<T>();
  }
  // Reads the file itself, to show that a choice was saved. A missing file gives an empty string.
  std::string ReadSettings() const {
    std::ifstream in(dataDir() / "Json/hardwareInfo.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A saved user record, even one with default values, is what makes the start count as a later
  // run.
  void MarkLaterRun() { WriteDataFile("/Json/userInfo.json", UserInfo{}.ToJson()); }

  InputSystem input;
  int quits = 0;
};

TEST_F(FirstRunScenes, KoreanTermsWaitForBothTicksThenTheLobbyAndAreRemembered) {
  StartTheApp();  // no language report: the game stays Korean
  ASSERT_EQ(activeScene(), ScenePaths::AgreeScene);
  AgreeScene* terms = Script<AgreeScene>();
  ASSERT_NE(terms, nullptr);
  ASSERT_TRUE(terms->btnAgreeUse && terms->btnAgreeInfo && terms->btnViewUse && terms->btnViewInfo);
  EXPECT_FALSE(terms->_imgAgreeUse->activeSelf());

  terms->btnAgreeUse->onClick.Invoke();
  EXPECT_TRUE(terms->_imgAgreeUse->activeSelf());
  // Longer than the one-second wait after a tick, so the scene had its chance to leave and did
  // not.
  RunSeconds(1.5f);
  EXPECT_EQ(activeScene(), ScenePaths::AgreeScene) << "one term is not enough";
  PressBack();
  EXPECT_EQ(quits, 1) << "the back key quits until both are ticked";

  terms->btnAgreeInfo->onClick.Invoke();
  // Half a second after the second tick the check is still pending; one more second takes it to
  // 1.5 and past the limit.
  RunSeconds(0.5f);
  EXPECT_EQ(activeScene(), ScenePaths::AgreeScene) << "the check waits a second after the last tick";
  RunSeconds(1.f);
  EXPECT_EQ(activeScene(), ScenePaths::Main) << "a first run skips the more-games screen";
  EXPECT_TRUE(MainManager::Instance()->GetAgreeKr());
  EXPECT_NE(ReadSettings().find("\"isAgreeKr\":true"), std::string::npos);
}

TEST_F(FirstRunScenes, UntickingBeforeTheCheckKeepsTheTermsScene) {
  StartTheApp();
  AgreeScene* terms = Script<AgreeScene>();
  ASSERT_NE(terms, nullptr);
  terms->btnAgreeUse->onClick.Invoke();
  terms->btnAgreeInfo->onClick.Invoke();
  // The second click takes the tick back before any frame has run. Two seconds then outlast the
  // pending check, which must find one term missing.
  terms->btnAgreeInfo->onClick.Invoke();
  RunSeconds(2.f);
  EXPECT_EQ(activeScene(), ScenePaths::AgreeScene);
  EXPECT_FALSE(MainManager::Instance()->GetAgreeKr());
}

TEST_F(FirstRunScenes, EuPlayersAgreeOnceAndGoOnToTheLobby) {
  GdprManager::networkCountrySource = [] { return std::string("de"); };
  HardWareInfo settings;
  // The language stays Korean here, so the terms are marked as accepted to get past their scene to
  // the consent.
  settings.isAgreeKr = true;
  WriteDataFile("/Json/hardwareInfo.json", settings.ToJson());
  StartTheApp();
  ASSERT_EQ(activeScene(), ScenePaths::GdprScene);
  GdprScene* consent = Script<GdprScene>();
  ASSERT_NE(consent, nullptr);
  ASSERT_TRUE(consent->btnAgree && consent->btnDisagree && consent->btnDetails);
  EXPECT_FALSE(consent->_loadingPanel->activeSelf()) << "the country is known: nothing to wait for";
  PressBack();
  EXPECT_EQ(quits, 1);
  // Declining asks to quit like the back key did. As the quit is only counted, the scene is still
  // there and the same screen can be accepted below.
  consent->btnDisagree->onClick.Invoke();
  EXPECT_EQ(quits, 2);
  EXPECT_EQ(GdprManager::Instance()->getGdprCheckOn(), 1) << "declining stores nothing";

  consent->btnAgree->onClick.Invoke();
  RunSeconds(0.5f);
  EXPECT_EQ(activeScene(), ScenePaths::Main);
  EXPECT_EQ(GdprManager::Instance()->getGdprAgree(), 1);
  // The question is settled and not asked again, while the button in the options stays available.
  EXPECT_EQ(GdprManager::Instance()->getGdprCheckOn(), 0);
  EXPECT_TRUE(GdprManager::Instance()->isGDPROptionBtnOn);
}

TEST_F(FirstRunScenes, APlayerWhoChoseAnotherLanguageOutsideTheEuGoesStraightToTheLobby) {
  // Each setting removes one scene: English skips the Korean terms, and a country outside the EU
  // skips the consent.
  GdprManager::networkCountrySource = [] { return std::string("us"); };
  HardWareInfo settings;
  settings.language = static_cast<int>(LANGUAGE::EN);
  WriteDataFile("/Json/hardwareInfo.json", settings.ToJson());
  StartTheApp();
  EXPECT_EQ(MainManager::Instance()->language, LANGUAGE::EN);
  EXPECT_EQ(activeScene(), ScenePaths::Main);
  EXPECT_EQ(GdprManager::Instance()->getGdprCheckOn(), 0);
}

TEST_F(FirstRunScenes, TheMoreGamesScreenShowsTheCatalogueAndLeadsOn) {
  // A first run would leave out the more-games screen.
  MarkLaterRun();
  StartTheApp();  // Korean, later run: the terms first
  MainManager::Instance()->SetAgreeKr(true);
  MoreManager* more = MoreManager::Instance();
  const std::string picture = std::string(HOLM_BINARY_DIR) + "/generated-assets/Sprites_2/00_main/main_icon_star.png";
  // The catalogue is filled by hand with a picture from the build folder and marked as downloaded,
  // so the screen has its entries without a server. Of the twelve games only number 0 counts as
  // installed.
  more->m_IconinfoVector.clear();
  for (int n = 0; n < 12; ++n)
    more->m_IconinfoVector.push_back(
        {n == 0 ? TAND_EXIST::_exist : TAND_EXIST::_none_exist, picture, "com.example.game" + std::to_string(n)});
  more->m_bDownloadDone = true;
  SceneLoader::Instance()->SceneLoad(ScenePaths::MoreScene, 0, GameMode::GM_STAGE, false);
  RunSeconds(0.5f);
  ASSERT_EQ(activeScene(), ScenePaths::MoreScene);
  UIMoregames* screen = Script<UIMoregames>();
  ASSERT_NE(screen, nullptr);
  int installed = 0;
  for (const Handle<MoreButton>& button : screen->buttons) {
    ASSERT_TRUE(button && button->gameObject().activeSelf());
    const auto* icon = button->transform().Find("imgIcon")->gameObject().GetComponent<ui::Image>();
    const bool gotIt = button->transform().Find("imgGotit")->gameObject().activeSelf();
    // Dimmed icon and "got it" mark must agree on each button: an installed game has both, the
    // others neither.
    EXPECT_EQ(icon->color().a < 0.5f, gotIt);
    installed += gotIt;
  }
  EXPECT_EQ(installed, 1);

  // Emptied first, so the last entry can only come from what follows. A click sends the package
  // name of the game over the bridge.
  bridgeLog->clear();
  MoreButton& first = *screen->buttons[0];
  first.OnClick();
  ASSERT_FALSE(bridgeLog->empty());
  EXPECT_EQ(bridgeLog->back().type, static_cast<int>(SENDTYPE::REVIEW));
  EXPECT_EQ(bridgeLog->back().data, first.strPackage);
  // On this screen the back key leads on to the lobby.
  PressBack();
  RunSeconds(0.5f);
  EXPECT_EQ(activeScene(), ScenePaths::Main);
}

TEST_F(FirstRunScenes, WithoutACatalogueTheMoreGamesScreenOffersOnlyTheWayOn) {
  StartTheApp();
  SceneLoader::Instance()->SceneLoad(ScenePaths::MoreScene, 0, GameMode::GM_STAGE, false);
  RunSeconds(0.5f);
  UIMoregames* screen = Script<UIMoregames>();
  ASSERT_NE(screen, nullptr);
  for (const Handle<MoreButton>& button : screen->buttons) EXPECT_FALSE(button->gameObject().activeSelf());
  auto* start = GameObject::Find("btnStart");
  ASSERT_NE(start, nullptr);
  // The way on is a MoreButton as well, found by its object name; a click on it loads the lobby
  // instead of offering a game.
  start->GetComponent<MoreButton>()->OnClick();
  RunSeconds(0.5f);
  EXPECT_EQ(activeScene(), ScenePaths::Main);
}

}  // namespace

namespace {

// Sets the manager's flags by hand in place of a server, so the moment of the answer is fixed.
// While the check is open the loading panel shows; when it ends, the scene either stays to ask or
// goes on to the lobby.
TEST_F(FirstRunScenes, WhileTheConsentServerIsAskedTheScreenWaitsThenFollowsItsAnswer) {
  for (bool inEu : {true, false}) {
    SCOPED_TRACE(inEu ? "in the EU" : "outside");
    StartTheApp();
    GdprManager* gdpr = GdprManager::Instance();
    // Set before the scene loads, so that it comes up already waiting.
    gdpr->isNoCountryCode = true;
    gdpr->isGdprIpChecking = true;
    SceneLoader::Instance()->SceneLoad(ScenePaths::GdprScene, 0, GameMode::GM_STAGE, false);
    RunSeconds(0.5f);
    GdprScene* consent = Script<GdprScene>();
    ASSERT_NE(consent, nullptr);
    ASSERT_TRUE(consent->_loadingPanel->activeSelf());
    // The angle is noted and compared a quarter of a second later: a difference is enough, the
    // speed does not matter.
    const float turned = consent->_loadingIndicator->transform().localEulerAngles().z;
    RunSeconds(0.25f);
    EXPECT_NE(consent->_loadingIndicator->transform().localEulerAngles().z, turned) << "the indicator turns";
    // Both flags change before the next frame runs, so the scene never sees the check ended
    // without its result.
    gdpr->isGdprIpChecking = false;
    gdpr->isGdprPopOn = inEu;
    RunSeconds(0.5f);
    // The scene's script is looked at again only in the branch where the scene stays loaded; in
    // the other one the lobby has replaced it.
    if (inEu) {
      EXPECT_EQ(activeScene(), ScenePaths::GdprScene);
      EXPECT_FALSE(consent->_loadingPanel->activeSelf());
    } else {
      EXPECT_EQ(activeScene(), ScenePaths::Main) << "no need to ask: on without storing an answer";
      EXPECT_EQ(gdpr->getGdprAgree(), 0);
    }
    // The flags belong to the manager, not the scene, so they are put back before the second round
    // starts the app again.
    gdpr->isNoCountryCode = false;
    gdpr->isGdprPopOn = false;
  }
}

}  // namespace
