// The match-making screen on its shipped template: searching, the fall-back to a computer
// opponent, the match start, and leaving.
#include "game/match/MultiMatchPopup.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Sprite.h"
#include "game/data/MetaInfo.h"
#include "game/match/MatchComponents.h"
#include "game/services/AdaptManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace holm {
namespace {

// Lets a test watch both ways out of the popup without a real match. Arriving at the Game scene
// counts in gameLoads and keeps its options, and a GAME_EXIT request counts in exits.
class MultiMatchPopupTest : public screentest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    RegisterAudioComponents();
    RegisterMatchComponents();
    engine.AddSystem(&audio);
    // Every scene build reports success and builds nothing, so the load of the Game scene reaches
    // the arrival callback without its content.
    engine.scenes().SetBuilder([](const std::string&, Scene&) { return true; });
    SceneLoader::Instance()->SetArrival(ScenePaths::Game, [this](const Options& options) {
      ++gameLoads;
      loadOptions = options;
    });
    AdaptManager::Instance()->SetMatchRequestHandler([this](SENDTYPE type, int, int, const std::string&) {
      if (type == SENDTYPE::GAME_EXIT) ++exits;
    });
  }
  void TearDown() override {
    // The callback captures this fixture while SceneLoader is a singleton that outlives it, so it
    // must be cleared before the fixture goes.
    SceneLoader::Instance()->SetArrival(ScenePaths::Game, nullptr);
    ScreensFixture::TearDown();
  }
  // Shows the popup and checks its widgets with EXPECT, since gtest's ASSERT macros cannot be used
  // in a function that returns a value.
  MultiMatchPopup* Open(const Options& options) {
    auto* popup = dynamic_cast<MultiMatchPopup*>(UIManager::Instance()->Show(MultiMatchPopup::GetViewName(), options));
    EXPECT_NE(popup, nullptr);
    EXPECT_TRUE(popup->imgFlag1 && popup->imgFlag2 && popup->lblName1 && popup->lblName2 && popup->imgSearch &&
                popup->btnExit)
        << "the shipped template has every widget";
    return popup;
  }
  static std::string Text(const Handle<ui::Text>& label) { return label->text(); }
  static bool Shown(const auto& widget) { return widget->gameObject().activeSelf(); }
  // Compares the shown sprite with a fresh load of the flag's path, so it relies on two loads of
  // one path comparing equal.
  static bool ShowsFlag(const Handle<ui::Image>& image, const std::string& nation) {
    return image->sprite() == ui::Sprite::Load(MultiMatchPopup::FlagPath(nation));
  }

  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  int gameLoads = 0;
  int exits = 0;
  Options loadOptions;
};

TEST_F(MultiMatchPopupTest, NobodyFoundInFifteenSecondsBringsAComputerOpponent) {
  MultiMatchPopup* popup = Open(Options());
  EXPECT_EQ(Text(popup->lblName1), "ME") << "an empty own name";
  EXPECT_TRUE(ShowsFlag(popup->imgFlag1, "kr"));
  EXPECT_EQ(Text(popup->lblName2), "Searching...");
  EXPECT_TRUE(ShowsFlag(popup->imgFlag2, "none"));
  EXPECT_TRUE(Shown(popup->imgSearch));
  const Vec3 searchStart = popup->imgSearch->transform().localPosition();
  Seconds(1);
  EXPECT_NE(popup->imgSearch->transform().localPosition(), searchStart) << "the search image moves";

  // With the second already run this makes 15.5 s, past the 15 s limit but still inside the 2 s
  // lock that follows.
  Seconds(14.5f);
  ASSERT_FALSE(popup->name2.empty()) << "15 s after it opened";
  EXPECT_EQ(exits, 1) << "the match request is abandoned";
  // The made-up name is a capital, two to five small letters and one to three digits, so anything
  // from "Abc1" to "Abcdef123" fits.
  EXPECT_TRUE(std::regex_match(popup->name2, std::regex("[A-Z][a-z]{2,5}[0-9]{1,3}"))) << popup->name2;
  EXPECT_NE(std::find(MetaInfo::multiFakeNation.begin(), MetaInfo::multiFakeNation.end(), popup->nation2),
            MetaInfo::multiFakeNation.end());
  EXPECT_FALSE(Shown(popup->btnExit));
  // The back key must do nothing here, as the exit button is already hidden and the match is about
  // to load.
  popup->BackKeyAction();
  EXPECT_TRUE(UIManager::Instance()->IsTopView(MultiMatchPopup::GetViewName())) << "locked in the last 2 s";

  // This brings the time to 18 s, past the load due about 17 s after opening.
  Seconds(2.5f);
  ASSERT_EQ(gameLoads, 1);
  // The default is the opposite of the expected value, so a missing option fails too.
  EXPECT_FALSE(loadOptions.Get<bool>("isRealMulti", true));
  EXPECT_EQ(loadOptions.Get<std::string>("name2"), popup->name2);
}

TEST_F(MultiMatchPopupTest, AReadyRoomKeepsSearchingAndTheMatchStartLoadsItsMap) {
  MultiMatchPopup* popup = Open(Options().Set("name1", "alice").Set("nation1", "gb"));
  // Initialize is called again on the open popup, as each piece of news about the match comes in.
  // A ready room must stop the 15 s fall-back, and 20 s is well past it.
  popup->Initialize(Options().Set("isWaiting", true));
  Seconds(20);
  EXPECT_TRUE(popup->name2.empty()) << "no computer opponent once the room is ready";
  EXPECT_EQ(exits, 0);
  // Only the other player's details are given now. The load below still carries "gb" from the
  // first call, so a later Initialize must keep what it is not told.
  popup->Initialize(Options().Set("name2", "bob").Set("nation2", "xx").Set("mapIndex", 12));
  EXPECT_EQ(Text(popup->lblName2), "bob");
  EXPECT_TRUE(ShowsFlag(popup->imgFlag2, "none")) << "a country without a drawn flag";
  EXPECT_FALSE(Shown(popup->imgSearch));
  Seconds(2.5f);
  ASSERT_EQ(gameLoads, 1);
  EXPECT_TRUE(loadOptions.Get<bool>("isRealMulti", false));
  EXPECT_EQ(loadOptions.Get<std::string>("nation1"), "gb");
}

TEST_F(MultiMatchPopupTest, LeavingAbandonsTheRequestAndCloses) {
  MultiMatchPopup* popup = Open(Options());
  popup->OnClickExit();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(UIManager::Instance()->IsTopView(MultiMatchPopup::GetViewName()));
  // Running past the 15 s mark checks that the closed popup starts no match in that time.
  Seconds(16);
  EXPECT_EQ(gameLoads, 0);
}

}  // namespace
}  // namespace holm
