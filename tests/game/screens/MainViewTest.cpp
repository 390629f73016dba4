/*
 * Opens the lobby on a prepared progress record and checks what the player sees: the state of the
 * stage buttons, the opening picture, the titles by language and the reaction to keys. Tests edit
 * the user info in MainManager, open the view and wait briefly before looking up a stage page by
 * its index. The record is a list with one star count per cleared stage, so its length decides
 * which stage is next.
 */
#include "game/screens/MainView.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/progress/MainManager.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScrollItem_Stage.h"
#include "game/screens/ScrollList_Stage.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

// Gives an empty name for a missing image or sprite, so a test fails on the comparison and does
// not crash.
std::string SpriteName(const ui::Image* image) { return image && image->sprite() ? image->sprite()->name : ""; }

class MainViewTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
    // Most tests want the lobby itself; those about the opening set this back to true before
    // calling Open.
    main->isFirstMainView = false;
  }
  MainView* Open() {
    auto* view = dynamic_cast<MainView*>(UIManager::Instance()->Show(MainView::GetViewName()));
    Seconds(0.25f);
    return view;
  }
  // The stage page on screen.
  ScrollItem_Stage* Page(MainView& view, int page) {
    // Searches the active items by page index and not by position, and returns null when the
    // wanted page is not on screen. Callers use that to check where the list opened.
    for (ScrollItem* item : view.scrollList->ActiveItems())
      if (item->GetIndex() == page) return dynamic_cast<ScrollItem_Stage*>(item);
    return nullptr;
  }
  static ui::Image* Face(const ui::Button& b) { return b.gameObject().GetComponent<ui::Image>(); }
  static ui::Text* Number(const ui::Button& b) {
    // Relies on the order of the button's children: the number comes first and the icon second.
    return b.transform().GetChild(0)->gameObject().GetComponent<ui::Text>();
  }
  static ui::Image* Icon(const ui::Button& b) {
    return b.transform().GetChild(1)->gameObject().GetComponent<ui::Image>();
  }

  test::FreshDataDirectory data;
  MainManager* main = nullptr;
};

TEST_F(MainViewTest, StageButtonsShowClearedNextAndLockedFromTheRecord) {
  // Index 0 is stage 1, so stages 1 to 3 are cleared, the third without a star. The total is 3 + 1
  // + 0 = 4, stage 4 is next and pulses, and stages from 5 on are locked.
  main->GetUserInfo().starList = {3, 1, 0};
  main->GetUserInfo().gold = 1234;
  MainView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->lblGold->text(), "1234");
  EXPECT_EQ(view->lblStar->text(), "4");
  ScrollItem_Stage* page = Page(*view, 0);
  ASSERT_NE(page, nullptr) << "with three stages played the list opens on the first page";
  const auto& buttons = page->buttons();
  ASSERT_EQ(buttons.size(), 20u);
  struct Case {
    int stage;
    const char* face;
    bool interactable;
    bool pulsing;
  };
  const std::string m = "Sprites_2/00_main/";
  for (const Case& c : {Case{1, "main_bt_stage_clear3", true, false}, Case{2, "main_bt_stage_clear1", true, false},
                        Case{3, "main_bt_stage_clear0", true, false}, Case{4, "main_bt_stage_unlock", true, true},
                        Case{5, "main_bt_stage_lock", false, false}, Case{10, "main_bt_stage_lock", false, false}}) {
    const ui::Button& b = *buttons[c.stage - 1];
    EXPECT_TRUE(b.gameObject().activeSelf()) << c.stage;
    EXPECT_EQ(SpriteName(Face(b)), m + c.face) << c.stage;
    EXPECT_EQ(b.interactable(), c.interactable) << c.stage;
    EXPECT_EQ(Tween::IsTweening(&b.transform()), c.pulsing) << c.stage;
    EXPECT_EQ(Number(b)->text(), std::to_string(c.stage));
    // A cleared stage and the next one can both be pressed, so being locked is the same as not
    // being interactable. Number colour and icon have to agree with it.
    const bool locked = !c.interactable;
    EXPECT_EQ(Number(b)->color(), locked ? ScrollItem_Stage::kLockedNumberColor : ScrollItem_Stage::kOpenNumberColor);
    EXPECT_EQ(SpriteName(Icon(b)).ends_with("_off"), locked) << c.stage;
  }
  // The shipped table's stage 2 is a parking stage, stage 5 a passing one.
  EXPECT_EQ(SpriteName(Icon(*buttons[1])), m + "main_mission_parking");
  EXPECT_EQ(SpriteName(Icon(*buttons[4])), m + "main_mission_passing_off");
  // Has nothing to check if the table fills the whole first page of 20.
  for (int b = main->GetTableStageCount(); b < 20; ++b)
    EXPECT_FALSE(buttons[b]->gameObject().activeSelf()) << "no button past the stage table";
  EXPECT_EQ(SpriteName(page->transform().Find("pnlLoadList/imgLoad1")->gameObject().GetComponent<ui::Image>()),
            m + "main_stage_load1");
  const bool onePage = ScrollList_Stage::PageCount() == 1;
  EXPECT_EQ(SpriteName(page->transform().Find("pnlLoadList/imgLoad4")->gameObject().GetComponent<ui::Image>()),
            m + (onePage ? "main_stage_load4" : "main_stage_load2"))
      << "the road ends on the last page and runs on from the others";
}

TEST_F(MainViewTest, ARecordLongerThanTheStageTableShowsEveryStageClearedAndWritesNothing) {
  const int stages = main->GetTableStageCount();
  const int lastPage = ScrollList_Stage::PageCount() - 1;
  // The last page's first stage, as a record index.
  const int first = lastPage * 20;
  // 30 entries more than the table has stages, so neither a next stage nor a page may be derived
  // from the length of the record alone.
  main->GetUserInfo().starList = std::vector<int32_t>(stages + 30, 2);
  // More than the three stars a button can show, which must end up as the clear3 face.
  main->GetUserInfo().starList[first] = 9;
  const std::filesystem::path record = data.path() / "Json/userInfo.json";
  const bool existed = std::filesystem::exists(record);
  // The record may not exist at this point. Then the time is a placeholder, and the test checks
  // just that opening the lobby did not create the file.
  const auto before = existed ? std::filesystem::last_write_time(record) : std::filesystem::file_time_type{};
  MainView* view = Open();
  ASSERT_NE(view, nullptr);
  ScrollItem_Stage* page = Page(*view, lastPage);
  ASSERT_NE(page, nullptr) << "the list opens on the table's last page, not past it";
  // Stops at the end of the table, since the last page need not be full.
  for (int b = 0; first + b < stages; ++b) {
    EXPECT_TRUE(page->buttons()[b]->interactable());
    EXPECT_FALSE(Tween::IsTweening(&page->buttons()[b]->transform())) << "no next stage to pulse";
  }
  EXPECT_EQ(SpriteName(Face(*page->buttons()[0])), "Sprites_2/00_main/main_bt_stage_clear3") << "stars are capped";
  EXPECT_EQ(std::filesystem::exists(record), existed);
  if (existed) {
    EXPECT_EQ(std::filesystem::last_write_time(record), before);
  }
}

TEST_F(MainViewTest, TheOpeningShowsOnceAndStartFadesItAway) {
  main->isFirstMainView = true;
  MainView* view = Open();
  ASSERT_NE(view, nullptr);
  GameObject& opening = view->imgOpening->gameObject();
  EXPECT_TRUE(opening.activeSelf());
  EXPECT_FALSE(main->isFirstMainView);
  EXPECT_FALSE(view->btnStart->gameObject().activeSelf()) << "the start buttons wait for the title";
  // Open has already waited 0.25 s, so the title has had 1.25 s to slide to its place at x = 0.
  Seconds(1.f);
  EXPECT_TRUE(view->btnStart->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view->imgTitle->transform().localPosition().x, 0);
  view->Refresh();  // a video loaded meanwhile
  EXPECT_TRUE(opening.activeSelf()) << "the opening waits for a start button";
  view->btnStart->onClick.Invoke();
  // The opening fades before it is switched off, so it cannot be checked directly after the press.
  Seconds(1.25f);
  EXPECT_FALSE(opening.activeSelf());
  view->Refresh();
  EXPECT_FALSE(opening.activeSelf()) << "a second showing has no opening";
}

TEST_F(MainViewTest, ButtonsToScreensNotThereYetLeaveTheLobbyOnTop) {
  MainView* view = Open();
  ASSERT_NE(view, nullptr);
  for (ui::Button* b : {view->btnAchieve.Get(), view->btnLeader.Get(), view->btnShare.Get(), view->btnMore.Get(),
                        view->btnMulti.Get()}) {
    ASSERT_NE(b, nullptr);
    b->onClick.Invoke();
    Seconds(0.25f);
  }
  EXPECT_TRUE(UIManager::Instance()->IsTopView(MainView::GetViewName()));
  // Done after the other buttons, because the question it opens covers the lobby and would break
  // the check above.
  view->BackKeyAction();
  EXPECT_TRUE(UIManager::Instance()->IsTopView("ExitGamePopup")) << "the back key asks before quitting";
  EXPECT_FALSE(view->btnVideoReward->interactable()) << "no video is ready on this platform yet";
  EXPECT_FALSE(view->btnExit->gameObject().activeSelf());
}

TEST_F(MainViewTest, ReplacedProgressRebuildsTheStagePages) {
  MainView* view = Open();
  ASSERT_NE(view, nullptr);
  ScrollItem_Stage* page = Page(*view, 0);
  ASSERT_NE(page, nullptr);
  // Index 4 is stage 5, still locked with the starting record. The new record below has five
  // entries, which makes the same stage a cleared one.
  EXPECT_FALSE(page->buttons()[4]->interactable());
  main->GetUserInfo().starList = {3, 3, 3, 3, 3};
  view->Refresh_ItemList();
  Seconds(0.125f);
  // The page is looked up again, because the old pointer may not belong to the rebuilt list.
  page = Page(*view, 0);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->buttons()[4]->interactable());
  EXPECT_EQ(SpriteName(Face(*page->buttons()[4])), "Sprites_2/00_main/main_bt_stage_clear3");
}

TEST_F(MainViewTest, TitlesFollowThePlayersLanguage) {
  Seconds(0.25f);  // the native side reports its language first
  for (LANGUAGE language : {LANGUAGE::KO, LANGUAGE::EN, LANGUAGE::JA}) {
    main->SetChosenLanguage(static_cast<int>(language));
    // The lobby from the previous round carries texts in the old language, so the views are
    // cleared and built again after the language is chosen.
    UIManager::Instance()->Cleanse();
    MainView* view = Open();
    ASSERT_NE(view, nullptr);
    const ui::Text* garage = view->btnGarage->transform().Find("lblGarage")->gameObject().GetComponent<ui::Text>();
    EXPECT_EQ(garage->text(), ScreenText::Get(TextList::TITLE_GARAGE));
    // Holds in both directions: English must give this word, and the other two languages must not
    // fall back to it.
    EXPECT_EQ(garage->text() == "GARAGE", language == LANGUAGE::EN);
    EXPECT_EQ(SpriteName(view->imgTitle.Get()), MainView::TitleImage(language));
  }
}

TEST_F(MainViewTest, ReturnClosesTheOpeningThenStartsTheNextStage) {
  main->isFirstMainView = true;
  // Two stages are cleared, so the next one is stage 3, the number expected in the log at the end.
  main->GetUserInfo().starList = {3, 2};
  MainView* view = Open();
  ASSERT_NE(view, nullptr);
  Seconds(1.f);
  LogCapture log;
  // One full key stroke: down for a frame, then up for a frame. Without the release the second
  // stroke would not be a new press.
  auto press = [this] {
    Input::InjectKey(KeyCode::Return, true);
    Seconds(kFrame);
    Input::InjectKey(KeyCode::Return, false);
    Seconds(kFrame);
  };
  press();
  EXPECT_FALSE(log.Contains("Stage Start")) << "the first press only closes the opening";
  // Lets the opening fade out completely, so the second press reaches the lobby.
  Seconds(1.25f);
  EXPECT_FALSE(view->imgOpening->gameObject().activeSelf());
  press();
  EXPECT_TRUE(log.Contains("Stage Start : 3"));
}

}  // namespace
}  // namespace holm::screentest
