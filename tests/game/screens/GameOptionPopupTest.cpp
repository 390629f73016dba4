/*
 * Exercises the options menu over a real lobby view: its animation, its ways of closing, its links
 * to the native side, the language chooser, the full-screen switch and the writing of settings.
 * Tests change state through MainManager, open the menu, let it finish growing and then press its
 * controls. Requests to the native side are captured by a recording bridge, and file writes are
 * judged by comparing the settings file with its backup.
 */
#include "game/screens/GameOptionPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "game/progress/BackedUpFile.h"
#include "game/progress/FileManager.h"
#include "game/progress/MainManager.h"
#include "game/screens/GdprPopup.h"
#include "game/screens/LanguagePopup.h"
#include "game/screens/MainView.h"
#include "game/screens/ScreenText.h"
#include "game/services/GdprManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

// The grow-out animation and a frame to spare.
constexpr float kOpened = 0.75f;

class GameOptionPopupTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
    // Keeps the lobby from starting with its opening picture, which would otherwise lie between
    // the test and the lobby.
    main->isFirstMainView = false;
    Seconds(kFrame);  // the native side reports its language first
    UIManager::Instance()->Show(MainView::GetViewName());
  }
  void TearDown() override {
    // The full-screen test hands Screen two lambdas that refer to its local variables, so they
    // must not stay in use after that test.
    Screen::Reset();
    ScreensFixture::TearDown();
  }
  static bool Open() { return UIManager::Instance()->IsTopView(GameOptionPopup::GetViewName()); }
  GameOptionPopup* ShowOptions() {
    auto* options = UIManager::Instance()->Show<GameOptionPopup>();
    Seconds(kOpened);
    return options;
  }
  // The bridge and the fixture share one log, so a test can clear it or read it after the bridge
  // has been handed over. Tests that call this do so before opening the menu.
  void RecordBridge() { AdaptManager::Instance()->SetBridge(std::make_unique<shelltest::RecordingBridge>(calls)); }
  // Leaves out the two MIDAD requests, so tests can compare the exact list of requests a button
  // caused without being upset by those.
  std::vector<int> RequestTypes() const {
    std::vector<int> types;
    for (const shelltest::BridgeCall& call : *calls)
      if (call.type != static_cast<int>(SENDTYPE::SHOWMIDAD) && call.type != static_cast<int>(SENDTYPE::HIDEMIDAD))
        types.push_back(call.type);
    return types;
  }

  test::FreshDataDirectory data;
  MainManager* main = nullptr;
  shelltest::BridgeLog calls = std::make_shared<std::vector<shelltest::BridgeCall>>();
};

TEST_F(GameOptionPopupTest, TheLobbyButtonOpensItWithTheStoredSettingsVersionAndCode) {
  // The values are stored before the menu opens because its switches take their state from them at
  // that moment. Control type 1 belongs to toggle2 and type 0 to toggle1.
  main->SetAudioBgm(true);
  main->SetAudioEff(false);
  main->SetControlType(1);
  main->uuid = "A1B2C3";
  auto* lobby = UIManager::Instance()->GetView<MainView>();
  ASSERT_NE(lobby, nullptr);
  lobby->btnOption->onClick.Invoke();
  // Long enough for the menu to be the top view, but too short for it to finish growing, which the
  // ignored switch below depends on.
  Seconds(0.25f);
  auto* options = UIManager::Instance()->GetView<GameOptionPopup>();
  ASSERT_TRUE(Open());
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->btnBgm->isOn());
  EXPECT_FALSE(options->btnEff->isOn());
  EXPECT_TRUE(options->toggle2->isOn());
  EXPECT_EQ(options->lblVersion->text(), main->appVersion);
  EXPECT_EQ(options->lblReward->text(), "A1B2C3");
  EXPECT_EQ(options->lblSoundLic->text(), ScreenText::Get(TextList::SOUND_LIC));

  options->btnEff->SetIsOn(true);
  EXPECT_FALSE(main->GetAudioEff()) << "a switch changed while the menu still grows does nothing";
  // Together with the earlier 0.25 s this makes 0.75 s, the same as kOpened, so changes count from
  // here on.
  Seconds(0.5f);
  // The ignored change left the toggle showing on. It has to go off first, or setting it on would
  // be no change at all.
  options->btnEff->SetIsOn(false);
  options->btnEff->SetIsOn(true);
  options->toggle1->SetIsOn(true);
  EXPECT_TRUE(main->GetAudioEff());
  EXPECT_EQ(main->GetControlType(), 0);
}

TEST_F(GameOptionPopupTest, GrowsOutOfItsLobbyButtonAndShrinksBackIntoIt) {
  auto* options = UIManager::Instance()->Show<GameOptionPopup>();
  ASSERT_NE(options, nullptr);
  Transform* panel = options->transform().Find("imgPopup");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->localPosition(), GameOptionPopup::kOrigin);
  EXPECT_FLOAT_EQ(panel->localScale().x, GrowOutMenu::kStartScale);
  Seconds(kOpened);
  EXPECT_EQ(panel->localPosition(), Vec3(0));
  EXPECT_FLOAT_EQ(panel->localScale().x, 1);
  options->btnBg->onClick.Invoke();
  // A quarter of a second is inside the shrinking animation. The further half second brings the
  // total to 0.75 s, by which time the view is closed.
  Seconds(0.25f);
  EXPECT_TRUE(Open()) << "still shrinking";
  Seconds(0.5f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(panel->localPosition(), GameOptionPopup::kOrigin);
}

TEST_F(GameOptionPopupTest, TheBackgroundTheCloseButtonAndTheBackKeyCloseItOnce) {
  // Way 0 is the background, 1 the close button and 2 the back key. Each round opens the menu anew
  // over the same lobby.
  for (int way = 0; way < 3; ++way) {
    auto* options = ShowOptions();
    ASSERT_NE(options, nullptr);
    // Both presses come without a frame between them, so the second one meets a menu that is
    // already closing. Were it to close a view as well, the lobby would go too.
    for (int press = 0; press < 2; ++press) {
      if (way == 0) options->btnBg->onClick.Invoke();
      if (way == 1) options->btnExit->onClick.Invoke();
      if (way == 2) options->BackKeyAction();
    }
    Seconds(kOpened);
    EXPECT_FALSE(Open()) << "way " << way;
    EXPECT_TRUE(UIManager::Instance()->IsTopView(MainView::GetViewName())) << "closed once, the lobby is left";
  }
}

TEST_F(GameOptionPopupTest, LinkButtonsAskTheNativeSide) {
  RecordBridge();
  // Set before opening, since the visibility of the consent button is checked on the menu as it
  // was opened.
  GdprManager::Instance()->isGDPROptionBtnOn = false;
  struct Case {
    // A pointer to member lets the table name a button before the popup exists; it is applied to
    // the opened menu in the loop.
    Handle<ui::Button> GameOptionPopup::*button;
    SENDTYPE request;
  };
  const Case cases[] = {{&GameOptionPopup::btnReward, SENDTYPE::REWARD},
                        {&GameOptionPopup::btnReview, SENDTYPE::REVIEW},
                        {&GameOptionPopup::btnHelp, SENDTYPE::HELP},
                        {&GameOptionPopup::btnShare, SENDTYPE::SHARE_LINK}};
  auto* options = ShowOptions();
  ASSERT_NE(options, nullptr);
  for (const Case& c : cases) {
    // Drops what opening the menu or the previous button sent, so the comparison sees just this
    // press.
    calls->clear();
    (options->*c.button)->onClick.Invoke();
    EXPECT_EQ(RequestTypes(), std::vector<int>{static_cast<int>(c.request)});
    if (c.request == SENDTYPE::REVIEW) {
      // This reads the unfiltered log, so the review request must also be the last thing sent.
      EXPECT_EQ(calls->back().data, main->packageName) << "this game's own page";
    }
  }
  EXPECT_FALSE(options->btnGdpr->gameObject().activeSelf()) << "no consent to change outside the EU";
}

TEST_F(GameOptionPopupTest, ConsecutiveOpeningsAlternateTheSocialButton) {
  RecordBridge();
  std::vector<int> social;
  // Two openings are enough to see both buttons. Which one comes first is left open, but exactly
  // one must be visible each time.
  for (int opening = 0; opening < 2; ++opening) {
    auto* options = ShowOptions();
    ASSERT_NE(options, nullptr);
    const bool youtube = options->btnYoutube->gameObject().activeSelf();
    EXPECT_NE(youtube, options->btnFacebook->gameObject().activeSelf());
    calls->clear();
    (youtube ? options->btnYoutube : options->btnFacebook)->onClick.Invoke();
    const std::vector<int> asked = RequestTypes();
    social.insert(social.end(), asked.begin(), asked.end());
    options->BackKeyAction();
    Seconds(kOpened);
  }
  // Sorting makes the result independent of which button came first. The expected pair is
  // therefore written in ascending order of the enum values.
  std::sort(social.begin(), social.end());
  EXPECT_EQ(social,
            (std::vector<int>{static_cast<int>(SENDTYPE::FACEBOOK_LINK), static_cast<int>(SENDTYPE::YOUTUBE_LINK)}));
}

TEST_F(GameOptionPopupTest, TheConsentButtonOpensTheConsentPopupWhereItApplies) {
  GdprManager::Instance()->isGDPROptionBtnOn = true;
  auto* options = ShowOptions();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(options->btnGdpr->gameObject().activeSelf());
  options->btnGdpr->onClick.Invoke();
  EXPECT_TRUE(UIManager::Instance()->IsTopView(GdprPopup::GetViewName()));
}

TEST_F(GameOptionPopupTest, TheLanguageChooserSwitchesEveryLaterTextAndIsKept) {
  auto* options = ShowOptions();
  ASSERT_NE(options, nullptr);
  options->btnLanguage->onClick.Invoke();
  auto* chooser = UIManager::Instance()->GetView<LanguagePopup>();
  ASSERT_TRUE(chooser && UIManager::Instance()->IsTopView(LanguagePopup::GetViewName()));
  for (LANGUAGE language : {LANGUAGE::DE, LANGUAGE::JA}) {
    // Choosing a language closes the chooser and leaves the options menu on top, so the second
    // round has to open it again. The chooser pointer from the first opening is used for both
    // rounds.
    if (!UIManager::Instance()->IsTopView(LanguagePopup::GetViewName())) options->btnLanguage->onClick.Invoke();
    chooser->btnLanguage[static_cast<size_t>(language)]->onClick.Invoke();
    EXPECT_TRUE(Open());
    EXPECT_EQ(main->language, language);
    EXPECT_EQ(main->GetChosenLanguage(), static_cast<int>(language));
    EXPECT_EQ(options->lblLanguage->text(), LanguagePopup::NameOf(static_cast<int>(language)));
    // The menu's own texts and the next screen's come in the new language.
    const ui::Text* caption =
        options->btnLanguage->transform().Find("lblCaption")->gameObject().GetComponent<ui::Text>();
    EXPECT_EQ(caption->text(), ScreenText::Get(TextList::OPTION_LANGUAGE));
    EXPECT_EQ(options->lblSoundLic->text(), ScreenText::Get(TextList::SOUND_LIC));
  }
  EXPECT_EQ(ScreenText::Get(TextList::OPTION_LANGUAGE), "言語");
  // The comparisons above would also hold if both sides were empty, so this makes sure there is a
  // text.
  EXPECT_NE(ScreenText::Get(TextList::SOUND_LIC), "");
  // Japanese was the last choice in the loop, so it is the one the hardware info must hold.
  EXPECT_EQ(main->GetHardWareInfo().language, static_cast<int>(LANGUAGE::JA));
}

TEST_F(GameOptionPopupTest, TheFullScreenSwitchReachesTheWindow) {
  bool fullScreen = false;
  int switches = 0;
  Screen::SetFullScreenSwitch([&fullScreen] { return fullScreen; },
                              [&fullScreen, &switches](bool on) {
                                fullScreen = on;
                                ++switches;
                              });
  auto* options = ShowOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->btnFullScreen->isOn());
  // Changes the window through the setter, which counts one switch. The second opening must take
  // its state from the getter alone, so the count stays at one.
  options->btnFullScreen->SetIsOn(true);
  EXPECT_TRUE(fullScreen);
  options->BackKeyAction();
  Seconds(kOpened);
  options = ShowOptions();
  EXPECT_TRUE(options->btnFullScreen->isOn()) << "shows the window as it is";
  EXPECT_EQ(switches, 1) << "showing it does not switch again";
}

// A file that cannot be opened gives an empty string, so a backup that does not exist yet compares
// like an empty one.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A write keeps the content before it as the backup, so after exactly one write the backup holds
// what the file held before; a second write would leave file and backup the same.
TEST_F(GameOptionPopupTest, OpeningWritesNothingAndEachSwitchWritesTheSettingsOnce) {
  const std::filesystem::path file = main->fileManager().GetDataDirectory().string() + FileManager::kHardWareInfoPath;
  const std::filesystem::path backup = BackedUpFile::BackupPath(file);
  struct Case {
    const char* name;
    Handle<ui::Toggle> SettingSwitches::*toggle;
    bool on;
  };
  // The order matters: each case has to be a real change from the state before it. Layout 0
  // becomes 1 in the third case, and only then can the fourth switch back to the first layout.
  const Case cases[] = {{"music off", &SettingSwitches::btnBgm, false},
                        {"effects off", &SettingSwitches::btnEff, false},
                        {"second layout", &SettingSwitches::toggle2, true},
                        {"first layout", &SettingSwitches::toggle1, true}};
  // Puts the settings into the opposite state of the first three cases, whatever the defaults are.
  main->SetAudioBgm(true);
  main->SetAudioEff(true);
  main->SetControlType(0);
  for (const Case& c : cases) {
    const std::string before = Contents(file);
    const std::string backupBefore = Contents(backup);
    auto* options = ShowOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Contents(file), before) << c.name << ": opening wrote the settings";
    EXPECT_EQ(Contents(backup), backupBefore) << c.name << ": opening wrote the settings";
    (options->*c.toggle)->SetIsOn(c.on);
    const std::string after = Contents(file);
    EXPECT_NE(after, before) << c.name << ": the change was not written";
    EXPECT_EQ(Contents(backup), before) << c.name << ": written more than once";
    options->BackKeyAction();
    Seconds(kOpened);
    EXPECT_EQ(Contents(file), after) << c.name << ": closing wrote the settings again";
  }
  EXPECT_FALSE(main->GetAudioBgm());
  EXPECT_FALSE(main->GetAudioEff());
  EXPECT_EQ(main->GetControlType(), 0);
}

}  // namespace
}  // namespace holm::screentest
