/*
 * Checks what the game does between the first touch of MainManager and the scene that follows the
 * logo. The first request for its instance runs the start-up, so the tests put saved JSON files
 * and the bridge in place beforehand and only then load a scene or ask for the instance. The
 * recording bridge logs what the game sends to the device, and device reports come in through
 * AdaptManager. The intro itself is stepped with RunSeconds, which lets a test look at it just
 * before, during and after its fade.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/TextData.h"
#include "game/data/TextManager.h"
#include "game/progress/MainManager.h"
#include "game/progress/UUID.h"
#include "game/screens/IntroScene.h"
#include "game/screens/IntroView.h"
#include "game/screens/MainScene.h"
#include "game/services/DesktopNativeBridge.h"
#include "game/services/MoreManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

class StartUp : public ShellTest {
 protected:
  // The record holds only default values: it is the presence of the file that makes a run count as
  // a later one.
  void MarkLaterRun() { WriteDataFile("/Json/userInfo.json", UserInfo{}.ToJson()); }
  void SetSettings(const HardWareInfo& info) { WriteDataFile("/Json/hardwareInfo.json", info.ToJson()); }
  // The catalogue of the maker's games was downloaded and the screen is always offered.
  void OfferMoreGames() {
    // This changes the live manager and not a saved file, so it has to run after the start-up and
    // before the next scene is chosen.
    MoreManager* more = MoreManager::Instance();
    more->m_bDownloadDone = true;
    more->m_nViewRate = 100;
  }
  std::string ReadDataFile(const std::string& path) {
    // The data paths begin with a slash, which is cut off because joining a rooted path would
    // replace dataDir() instead of extending it. The path must not be empty, or substr throws. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(dataDir() / path.substr(1), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(StartUp, FirstKoreanRunShowsTheLogoThenTheTermsScene) {
  AttachRecordingBridge();  // no language answer: the game stays in Korean
  ASSERT_TRUE(engine.scenes().LoadScene(IntroScene::GetScenePath()));
  // At 2.9 s the fade has not begun, at 3.4 s it is nearly over with the intro still active, and
  // by 3.7 s the next scene is loaded.
  RunSeconds(2.9f);
  GameObject* view = GameObject::Find("IntroView");
  ASSERT_NE(view, nullptr);
  auto* background = view->transform().Find("imgBg")->gameObject().GetComponent<ui::Image>();
  auto* logo = view->transform().Find("imgBg/imgIcon")->gameObject().GetComponent<ui::Image>();
  ASSERT_TRUE(background && logo);
  EXPECT_EQ(background->color(), Vec4(1));
  EXPECT_EQ(logo->color().a, 1.f);
  RunSeconds(0.5f);
  EXPECT_EQ(activeScene(), IntroScene::GetScenePath());
  // The two images fade differently: the background darkens in colour, while the logo loses its
  // alpha.
  EXPECT_LT(background->color().r, 0.1f);
  EXPECT_LT(logo->color().a, 0.1f);
  RunSeconds(0.3f);
  EXPECT_EQ(activeScene(), ScenePaths::AgreeScene);
  EXPECT_TRUE(MainManager::Instance()->isFirstTime);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(StartUp, LaterRunOutsideTheEuWithCrossPromotionGoesToTheMoreScene) {
  MarkLaterRun();
  AdaptManager::Instance()->SetBridge(std::make_unique<DesktopNativeBridge>(Locale{"en", "US"}));
  ASSERT_TRUE(engine.scenes().LoadScene(IntroScene::GetScenePath()));
  OfferMoreGames();
  // The same 3.7 s that the first-run test needs in its three steps.
  RunSeconds(3.7f);
  EXPECT_EQ(MainManager::Instance()->language, LANGUAGE::EN);
  EXPECT_EQ(activeScene(), ScenePaths::MoreScene);
}

TEST_F(StartUp, NextSceneAfterTheLogo) {
  struct Case {
    const char* name;
    LANGUAGE language;
    bool agreedKr;
    bool laterRun;
    const char* country;
    bool moreGames;
    std::string expected;
  };
  // The rows pin the order of the checks: Korean terms, then GDPR, then the more-games screen,
  // then the lobby. The first row would qualify for the first three and must stop at the terms;
  // the second has agreed to them and so falls through to GDPR, although more games are on offer.
  const Case cases[] = {
      {"Korean without terms", LANGUAGE::KO, false, true, "de", true, ScenePaths::AgreeScene},
      {"Korean with terms, EU country", LANGUAGE::KO, true, true, "de", true, ScenePaths::GdprScene},
      {"EU country, case ignored", LANGUAGE::EN, false, false, "fr", false, ScenePaths::GdprScene},
      {"later run, more games", LANGUAGE::EN, false, true, "us", true, ScenePaths::MoreScene},
      {"first run skips more games", LANGUAGE::EN, false, false, "us", true, MainScene::GetScenePath()},
      {"no catalogue", LANGUAGE::EN, false, true, "", false, MainScene::GetScenePath()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets an engine of its own, so that the start-up runs again with that row's files.
    Engine caseEngine;
    // Without the wipe, the userInfo.json written for the "later run, more games" row would turn
    // the "first run skips more games" row after it into a later run.
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    Preferences::Reopen();
    if (c.laterRun) MarkLaterRun();
    HardWareInfo settings;
    settings.isAgreeKr = c.agreedKr;
    // Written for first runs too, so a settings file alone does not make a run a later one.
    SetSettings(settings);
    const std::string country = c.country;
    // The source outlives this pass of the loop, so the lambda holds its own copy of the country.
    GdprManager::networkCountrySource = [country] { return country; };
    AttachRecordingBridge();
    // Set after the start-up, since the recording bridge never reports a language and the game
    // would stay in Korean.
    MainManager::Instance()->language = c.language;
    if (c.moreGames) OfferMoreGames();
    EXPECT_EQ(IntroView::NextScenePath(), c.expected);
  }
}

TEST_F(StartUp, TouchingMainManagerTwiceRunsTheStartUpOnce) {
  AttachRecordingBridge();
  MainManager* first = MainManager::Instance();
  EXPECT_EQ(MainManager::Instance(), first);
  // The identifier is made during the start-up, so the expected list can only be written once the
  // instance exists.
  const std::vector<BridgeCall> expected{{static_cast<int>(SENDTYPE::UUID), {}, first->uuid},
                                         {static_cast<int>(SENDTYPE::APPNAME), {0, 0, 0}, ""},
                                         {static_cast<int>(SENDTYPE::APPVERSION), {0, 0, 0}, ""}};
  // The whole log is compared, so a second start-up, an extra call or a changed order fails here.
  EXPECT_EQ(*bridgeLog, expected);
  EXPECT_TRUE(UUID::IsDeviceIdentifier(first->uuid));
  EXPECT_EQ(ReadDataFile(FileManager::kUUIDPath), first->uuid);
}

TEST_F(StartUp, KeepsTheDeviceIdentifierOfAnEarlierRun) {
  // Must be on disk before the first MainManager::Instance(), which otherwise makes a new
  // identifier and saves it.
  WriteDataFile(FileManager::kUUIDPath, "0123456789AB");
  AttachRecordingBridge();
  EXPECT_EQ(MainManager::Instance()->uuid, "0123456789AB");
  EXPECT_EQ(bridgeLog->front().data, "0123456789AB");
}

TEST_F(StartUp, AppliesTheSoundSettings) {
  // The two flags always differ, so music and effects settings applied the wrong way round would
  // be noticed.
  for (const auto& [bgm, eff] : {std::pair{true, false}, std::pair{false, true}}) {
    Engine caseEngine;
    HardWareInfo settings;
    settings.sound_bgm = bgm;
    settings.sound_eff = eff;
    SetSettings(settings);
    AttachRecordingBridge();
    MainManager::Instance();
    EXPECT_EQ(AudioManager::Instance()->VolumeBGM(), bgm ? 1.f : 0.f);
    EXPECT_EQ(AudioManager::Instance()->VolumeSFX(), eff ? 1.f : 0.f);
  }
}

TEST_F(StartUp, StartsTheServicesAsAFreshInstallWithNothingConfigured) {
  // Opened before the start-up, because the expected lines are written while
  // MainManager::Instance() runs.
  LogCapture log;
  AttachRecordingBridge();
  MainManager::Instance();
  const GdprManager* gdpr = GdprManager::Instance();
  EXPECT_FALSE(gdpr->isEu);
  EXPECT_FALSE(gdpr->isGdprPopOn);
  EXPECT_FALSE(gdpr->isGdprIpChecking);
  EXPECT_EQ(gdpr->getGdprCheckOn(), 0);
  EXPECT_FALSE(MoreManager::Instance()->isMoreViewOk());
  EXPECT_TRUE(log.Contains("ScreenInit : (x:0.00, y:0.00, width:1280.00, height:720.00)"));
  EXPECT_TRUE(log.Contains("GPGSManager : SignIn, Success : False"));
  for (const char* name : {"GdprManager", "MoreManager", "AdmobManager", "GPGSManager"}) {
    GameObject* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->transform().parent(), nullptr) << name;
  }
}

TEST_F(StartUp, LobbySceneClearsItsChildrenAndTheViewStack) {
  AttachRecordingBridge();
  ASSERT_TRUE(engine.scenes().LoadScene(MainScene::GetScenePath()));
  GameObject* script = GameObject::Find("MainScene");
  ASSERT_NE(script, nullptr);
  // The stray child and the extra view are added after the scene has loaded but before its first
  // frame, and it is that frame which has to remove them.
  GameObject::Create("left over", &script->transform());
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui->Show("IntroView"), nullptr);
  engine.RunFrames(1);
  EXPECT_EQ(script->transform().childCount(), 0);
  EXPECT_EQ(ui->viewStackCount(), 1) << "only the lobby is left";
  EXPECT_TRUE(ui->IsTopView("MainView"));
}

}  // namespace

namespace {

TEST_F(StartUp, ALanguageReportOrAChoiceReloadsTheTextsAtOnce) {
  AttachRecordingBridge();
  MainManager* main = MainManager::Instance();
  const auto table = nlohmann::json::parse(*ResourceStore::Get().ReadText(TextData::kResourcePath));
  // The table is looked up by language code and then by the number of the text. It is const, so a
  // lookup cannot add an absent language: each code asked for must exist in the resource.
  const auto entry = [&table](const char* language) {
    return table[language][static_cast<size_t>(TextList::APP_EXIT)].get<std::string>();
  };
  EXPECT_EQ(TextManager::Text(TextList::APP_EXIT), entry("ko"));
  AdaptManager::Instance()->Receive(RECVTYPE::LANGUAGE, static_cast<int>(LANGUAGE::EN));
  EXPECT_EQ(TextManager::Text(TextList::APP_EXIT), entry("en"));
  main->SetChosenLanguage(static_cast<int>(LANGUAGE::FR));
  EXPECT_EQ(TextManager::Text(TextList::APP_EXIT), entry("fr"));
  AdaptManager::Instance()->Receive(RECVTYPE::LANGUAGE, static_cast<int>(LANGUAGE::DE));
  EXPECT_EQ(TextManager::Text(TextList::APP_EXIT), entry("fr")) << "the player's choice outranks the device";
  // No new device report arrives here, yet the text turns German: the report of DE was remembered
  // while the choice of French hid it.
  main->SetChosenLanguage(HardWareInfo::kDeviceLanguage);
  EXPECT_EQ(TextManager::Text(TextList::APP_EXIT), entry("de"));
}

}  // namespace
