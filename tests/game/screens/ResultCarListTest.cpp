/*
 * Checks the stage result popup and its list of car cards. The first test covers the pure
 * level-to-bar arithmetic; the others open the popup with chosen options and step frames to watch
 * the bar, the medal, the next button and the way to the shop. Experience written into the user
 * record sets the level a bar must end at, while the prevLevel option sets where it starts. The
 * time scale is zero throughout the popup tests, yet the bar has to move.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/GameResultPopup.h"
#include "game/screens/ScrollItem_Car.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

// LevelSteps cuts a gain at whole levels so that one step never crosses one. From 0.5 to 2.25 the
// bar runs 0.5 to 0.99, then 1 to 1.99, then 2 to 2.25. Landing exactly on a level, as 2.5 to 3
// does, adds a closing step with no length, {3, 3}.
TEST(LevelBarTest, StepsFillToJustShortOfEachLevelReached) {
  using Steps = std::vector<std::pair<float, float>>;
  struct Case {
    float prev, level;
    Steps steps;
  };
  for (const Case& c : {Case{0.25f, 0.5f, {{0.25f, 0.5f}}}, Case{0.5f, 1.25f, {{0.5f, 0.99f}, {1, 1.25f}}},
                        Case{0.5f, 2.25f, {{0.5f, 0.99f}, {1, 1.99f}, {2, 2.25f}}},
                        Case{2.5f, 3, {{2.5f, 2.99f}, {3, 3}}}, Case{3, 3, {{3, 3}}}}) {
    const Steps steps = ScrollItem_Car::LevelSteps(c.prev, c.level);
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(steps.size(), c.steps.size()) << c.prev << " to " << c.level;
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_NEAR(steps[i].first, c.steps[i].first, 1e-5f);
      EXPECT_NEAR(steps[i].second, c.steps[i].second, 1e-5f);
    }
  }
  EXPECT_FLOAT_EQ(ScrollItem_Car::BarValue(1.25f), 0.25f);
  EXPECT_FLOAT_EQ(ScrollItem_Car::BarValue(3), 1) << "the top level shows a full bar";
  EXPECT_FLOAT_EQ(ScrollItem_Car::BarMin(0.5f), 0);
  EXPECT_FLOAT_EQ(ScrollItem_Car::BarMin(1), -0.07f);
  EXPECT_EQ(ScrollItem_Car::MedalImage(0), "");
  EXPECT_EQ(ScrollItem_Car::MedalImage(2), "Sprites_2/01_ingame/result/result_car_medal_silver");
}

class ResultCarListTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
    // Must follow the base SetUp, which sets the scale to 1. The base TearDown restores it.
    Time::SetTimeScale(0);
  }
  // Opens the popup for a won stage, with gold going from 0 to 50 and stars from 0 to 1. Tests
  // that do not look at the bar pass -1 as prevLevel. The cast gives nullptr if Show returns
  // another view type, so callers assert the result.
  GameResultPopup* Clear(int stage, float prevLevel) {
    Options options;
    options.Set("mode", GameMode::GM_STAGE).Set("stageNum", stage).Set("win", true).Set("gold", 0).Set("gold2", 50);
    options.Set("star", 0).Set("star2", 1).Set("prevLevel", prevLevel);
    return dynamic_cast<GameResultPopup*>(UIManager::Instance()->Show(GameResultPopup::GetViewName(), options));
  }
  // An experience that puts the current car at or just past `level`.
  int ExpFor(float level) {
    // Raises the stored experience one point at a time until the level is reached, and leaves it
    // in the user record. If the car is already there, nothing is written and 0 is returned. The
    // cap of 100000 ends the search for an unreachable level, so callers must check the level
    // themselves.
    const int car = main->GetCarIndex();
    int exp = 0;
    while (main->GetLevel(car) < level && exp < 100000) main->GetUserInfo().carExpList[car] = ++exp;
    return exp;
  }

  test::FreshDataDirectory data;
  MainManager* main = nullptr;
};

TEST_F(ResultCarListTest, TheDrivenCarsBarFillsFromItsOldLevelThroughEachLevelReached) {
  ExpFor(2.2f);
  const float level = main->GetLevel(main->GetCarIndex());
  // With a start at 0.5, reaching level 2 makes the bar pass two whole levels. This also catches a
  // search that stopped at its cap.
  ASSERT_GE(std::floor(level), 2);
  GameResultPopup* result = Clear(3, 0.5f);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->scrollList_Car);
  EXPECT_TRUE(result->scrollList_Car->gameObject().activeInHierarchy());
  // Three frames: long enough for the bar to have left 0.5, short enough for it to be still inside
  // the first step, below 0.99.
  Seconds(0.375f);
  ScrollItem_Car* item = result->scrollList_Car->GetCenterItem();
  ASSERT_NE(item, nullptr) << "centred on the car just driven";
  EXPECT_EQ(result->scrollList_Car->CenterIndex(), main->GetCarIndex());
  EXPECT_LT(item->sldExp->value(), 0.99f);
  EXPECT_GT(item->sldExp->value(), 0.5f) << "the first level fills first";
  EXPECT_FALSE(item->imgMedal->gameObject().activeSelf()) << "no medal below level 1";
  Seconds(1.f);
  EXPECT_TRUE(item->imgMedal->gameObject().activeSelf()) << "level 1 reached: the bronze medal";
  // By now 3.625 s have passed since opening, enough for the remaining steps to finish.
  Seconds(2.25f);
  EXPECT_NEAR(item->sldExp->value(), ScrollItem_Car::BarValue(level), 1e-4f) << "ends at the new level's fraction";
  EXPECT_EQ(item->imgMedal->sprite()->name, ScrollItem_Car::MedalImage(static_cast<int>(std::floor(level))));
}

TEST_F(ResultCarListTest, NextIsOfferedUpToTheTablesLastStageAndAFailureHidesTheCars) {
  // Taken from the stage table, so the two cases sit on either side of its end whatever its
  // length: last - 1 still has a successor, last has none.
  const int last = main->GetTableStageCount();
  GameResultPopup* result = Clear(last - 1, -1);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->btnNext->gameObject().activeSelf());
  UIManager::Instance()->Hide(GameResultPopup::GetViewName());
  result = Clear(last, -1);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->btnNext->gameObject().activeSelf()) << "nothing after the table's last stage";
  UIManager::Instance()->Hide(GameResultPopup::GetViewName());
  // A failure is opened without gold, star or prevLevel options, so the popup has to cope without
  // them.
  Options failure;
  failure.Set("mode", GameMode::GM_STAGE).Set("stageNum", 2).Set("win", false);
  result = dynamic_cast<GameResultPopup*>(UIManager::Instance()->Show(GameResultPopup::GetViewName(), failure));
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->scrollList_Car->gameObject().activeSelf());
}

TEST_F(ResultCarListTest, ACarCardLeadsToTheGarageAndBackRefreshesTheGold) {
  GameResultPopup* result = Clear(2, -1);
  ASSERT_NE(result, nullptr);
  Seconds(0.125f);
  ui::Button* toShop = nullptr;
  // Keeps the last active shop button found among the cards. Which of the four buttons a card
  // shows varies, and a null handle is skipped.
  for (ScrollItem* item : result->scrollList_Car->ActiveItems()) {
    auto* car = dynamic_cast<ScrollItem_Car*>(item);
    for (ui::Button* b : {car->btnBuy.Get(), car->btnBuy_Ad.Get(), car->btnBuy_Stage.Get(), car->btnUpgrade.Get()})
      if (b && b->gameObject().activeSelf()) toShop = b;
  }
  ASSERT_NE(toShop, nullptr) << "every card offers a way into the shop";
  toShop->onClick.Invoke();
  EXPECT_TRUE(UIManager::Instance()->IsTopView("ShopPopup"));
  // Written straight into the record while the shop is on top, so the label can read 4321 only if
  // returning to the result popup redraws it.
  main->GetUserInfo().gold = 4321;
  UIManager::Instance()->PeekViewStack()->BackKeyAction();
  EXPECT_TRUE(UIManager::Instance()->IsTopView(GameResultPopup::GetViewName()));
  EXPECT_EQ(result->lblGold->text(), "4321");
}

}  // namespace
}  // namespace holm::screentest
