/*
 * Checks the timed notice banner and the trigger object that opens it. The first tests open
 * NoticePopup directly with a kind number and follow its text, sign, fades and exit callback,
 * which is counted in exits. The later ones call the generator's OnTriggerEnter by hand and watch
 * the time scale: opening freezes the game, and the popup's exit sets it running again. That works
 * because the banner's fades run on real time.
 */
#include "game/screens/NoticePopup.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Layers.h"
#include "game/data/TextManager.h"
#include "game/ui/UIManager.h"
#include "game/world/NoticePopupGenerateObject.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/game/screens/ScreensFixture.h"

namespace holm::screentest {
namespace {

class NoticeTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    ui = UIManager::Instance();
  }
  // The kind travels under the key stageNum. The exit callback just counts, so a test can tell a
  // missing exit from a doubled one.
  NoticePopup* Open(int kind) {
    Options options;
    options.Set("stageNum", kind);
    options.Set("exit", LambdaFunc([this] { ++exits; }));
    return dynamic_cast<NoticePopup*>(ui->Show(NoticePopup::GetViewName(), options));
  }
  bool Showing() { return ui->IsTopView(NoticePopup::GetViewName()); }

  UIManager* ui = nullptr;
  int exits = 0;
};

TEST_F(NoticeTest, EachKindShowsItsRuleWithItsSign) {
  // Expected texts are read from the mounted assets. A file that can't be read becomes an empty
  // string, which is why the label is also checked for being non-empty: two empty texts would
  // match.
  TextManager texts([](const std::string& path) { return ResourceStore::Get().ReadText(path).value_or(""); });
  struct Case {
    int kind;
    TextList text;
    const char* icon;
  };
  for (const Case& c :
       {Case{3, TextList::TUTORIAL_5, "ingame_sign_parking"}, Case{4, TextList::TUTORIAL_6, "ingame_sign_parking"},
        Case{5, TextList::TUTORIAL_10, "ingame_sign_light"}, Case{6, TextList::TUTORIAL_9, "ingame_sign_speed60"},
        Case{16, TextList::TUTORIAL_7, "stage_main_mission_passing"},
        Case{21, TextList::TUTORIAL_8, "stage_main_mission_lane-change"}}) {
    SCOPED_TRACE(c.kind);
    NoticePopup* popup = Open(c.kind);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->imgBg && popup->imgIcon && popup->lblMessage) << "the shipped template has every widget";
    EXPECT_EQ(popup->lblMessage->text(), texts.GetText(c.text));
    EXPECT_FALSE(popup->lblMessage->text().empty());
    // Without this stop, a missing sprite could equal a failed load in the next check.
    ASSERT_NE(popup->imgIcon->sprite(), nullptr);
    EXPECT_EQ(popup->imgIcon->sprite(), ui::Sprite::Load(std::string("Sprites_2/01_ingame/") + c.icon));
    EXPECT_EQ(popup->imgBg->color(), Vec4(0, 0, 0, 0)) << "everything starts see-through";
    EXPECT_EQ(popup->imgIcon->color(), Vec4(1, 1, 1, 0));
    ui->Hide(NoticePopup::GetViewName());
  }
}

TEST_F(NoticeTest, FadesInHoldsAndFadesOutInThreeSecondsWhateverTheTimeScale) {
  for (float timeScale : {0.f, 1.f}) {
    SCOPED_TRACE(timeScale);
    Time::SetTimeScale(timeScale);
    exits = 0;
    NoticePopup* popup = Open(16);
    ASSERT_NE(popup, nullptr);
    Seconds(0.5f);
    EXPECT_NEAR(popup->imgBg->color().a, NoticePopup::kBackdropAlpha, 1e-4);
    EXPECT_NEAR(popup->imgIcon->color().a, 1, 1e-4);
    EXPECT_NEAR(popup->lblMessage->color().a, 1, 1e-4);
    Seconds(2.f);
    EXPECT_NEAR(popup->imgIcon->color().a, 1, 1e-4) << "held";
    // This makes 2.875 s since opening, one frame before the end: the text is more than half gone,
    // but exit has not come yet. The next frame reaches 3.0 s.
    Seconds(0.375f);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(Showing());
    EXPECT_LT(popup->lblMessage->color().a, 0.5f);
    Seconds(0.125f);
    EXPECT_EQ(exits, 1) << "exit comes as the banner is gone, 3 s after opening";
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(ui->IsCached(NoticePopup::GetViewName())) << "kept for the next notice";
    Seconds(1.f);
    EXPECT_EQ(exits, 1);
  }
}

TEST_F(NoticeTest, AKindNoNoticeHasLeavesNoBannerAndLetsTheGameGoOn) {
  LogCapture log;
  // Show still returns the popup for an unknown kind, and it closes itself within a frame. exit
  // must run even so, as a caller that stopped the time relies on it to go on.
  ASSERT_NE(Open(7), nullptr);
  Seconds(kFrame);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(ui->viewStackCount(), 0);
  EXPECT_TRUE(log.Contains("no notice of kind 7"));
}

// A generator beside the player's car, on a run whose phase the test picks.
class GeneratorTest : public NoticeTest {
 protected:
  void SetUp() override {
    NoticeTest::SetUp();
    run = GameObject::Create("GameView")->AddComponent<test::RecordingRunReports>();
    GameObject* car = GameObject::Create("PlayerCar");
    car->SetLayer(Layers::NameToLayer("Player"));
    carCollider = car->AddComponent<BoxCollider>();
    otherCollider = GameObject::Create("Traffic")->AddComponent<BoxCollider>();
    GameObject* object = GameObject::Create("NoticePopup");
    generator = object->AddComponent<NoticePopupGenerateObject>();
    generator->noticePopupKind = NoticePopupKind::NoticePopup_21;
  }

  test::RecordingRunReports* run = nullptr;
  Collider* carCollider = nullptr;
  Collider* otherCollider = nullptr;
  // A handle, not a raw pointer: the generator is removed after use, and the handle then reads as
  // false.
  Handle<NoticePopupGenerateObject> generator;
};

TEST_F(GeneratorTest, OpensOnceWhilePlayingFreezesTheGameAndIsGone) {
  generator->OnTriggerEnter(*otherCollider);
  EXPECT_FALSE(Showing()) << "only the player's car opens it";
  generator->OnTriggerEnter(*carCollider);
  generator->OnTriggerEnter(*carCollider);  // the car's next collider, same frame
  EXPECT_EQ(Time::timeScale(), 0);
  ASSERT_TRUE(Showing());
  EXPECT_EQ(ui->viewStackCount(), 1);
  EXPECT_EQ(ui->GetView<NoticePopup>()->lblMessage->text(), TextManager([](const std::string& p) {
                                                              return ResourceStore::Get().ReadText(p).value_or("");
                                                            }).GetText(TextList::TUTORIAL_8));
  Seconds(kFrame);
  EXPECT_FALSE(generator) << "used up";
  // The time scale is 0 here, so only a banner on real time can reach its end and call exit.
  Seconds(3.f);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Time::timeScale(), 1) << "the popup's exit lets the game run again";
}

TEST_F(GeneratorTest, OutsideThePlayingPhaseNothingHappens) {
  for (GamePhase phase : {GamePhase::GP_INIT, GamePhase::GP_START, GamePhase::GP_GAMEEND}) {
    SCOPED_TRACE(static_cast<int>(phase));
    run->phase = phase;
    // The same generator goes through all three phases, so it has to survive each refused pass to
    // open the banner at the end.
    generator->OnTriggerEnter(*carCollider);
    Seconds(kFrame);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(generator) << "it waits for a later pass";
  }
  run->phase = GamePhase::GP_PLAYING;
  generator->OnTriggerEnter(*carCollider);
  EXPECT_TRUE(Showing());
}

TEST_F(GeneratorTest, WithoutAPopupToShowTheGameIsNotLeftFrozen) {
  ResourceStore::Get().UnmountAll();
  // The cache goes too, since a template loaded earlier could still be served from it.
  ResourceStore::Get().ClearCache();
  LogCapture log;
  generator->OnTriggerEnter(*carCollider);
  EXPECT_FALSE(Showing());
  // Without a popup there is no exit callback to set the scale back later, so it has to be 1 when
  // the call returns.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(log.Contains("could not be opened"));
}

}  // namespace
}  // namespace holm::screentest
