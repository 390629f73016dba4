/*
 * Exercises the shop popup's garage: buying and selecting cars, upgrading stats, picking from the
 * car list, and the stat info dialog. Tests prepare the user record first, then open the shop over
 * the main view and press buttons through their click events. Results are compared on two sides,
 * what MainManager holds and what the popup displays, and in two places against the saved record.
 * Gauge and dialog animations are followed by stepping frames, since input is locked while they
 * run.
 */
#include "game/screens/ShopPopup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/ui/Sprite.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainView.h"
#include "game/screens/ScreenText.h"
#include "game/screens/StatusInfoPopup.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

class ShopPopupTest : public ScreensFixture {
 protected:
  // The main view goes up first so that the shop has a view to return to when closed. Both video
  // flags start false, which keeps video upgrades shut until a test sets them.
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
    main->isFirstMainView = false;
    main->adsVideoReady1 = main->adsVideoReady2 = false;
    UIManager::Instance()->Show(MainView::GetViewName());
  }
  // Counts runs of the exit handler in exits, and steps two frames before handing over the shop. A
  // car of -1 asks for the current one.
  ShopPopup* OpenGarage(int car) {
    Options options;
    options.Set("isItem", true).Set("garageIndex", car).Set("exit", LambdaFunc([this] { ++exits; }));
    auto* shop = dynamic_cast<ShopPopup*>(UIManager::Instance()->Show(ShopPopup::GetViewName(), options));
    Seconds(0.25f);
    return shop;
  }
  // The first car that is bought with the given kind of price.
  int CarOpenedBy(int openType) const {
    for (int c = 0; c < static_cast<int>(MetaInfo::playerCarList.size()); ++c)
      if (!main->GetHaveACar(c) && main->GetCarOpenType(c) == openType) return c;
    return -1;
  }
  // Invokes the click event directly instead of sending input through the engine, so it can also
  // reach a button that is not interactable.
  static void Click(const Handle<ui::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }

  test::FreshDataDirectory data;
  MainManager* main = nullptr;
  int exits = 0;
  bool isFirstTime = false;
};

TEST_F(ShopPopupTest, BuyingWithGoldThenSelectingMakesItTheCurrentCar) {
  const int car = CarOpenedBy(2);
  ASSERT_GE(car, 0) << "the car table sells some car for gold";
  const int price = main->GetCarOpenValue(car);
  // The 7 left over shows that exactly the price was taken: with a price of 1000 the player starts
  // with 1007 and must end with 7.
  main->GetUserInfo().gold = price + 7;
  ShopPopup* shop = OpenGarage(car);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(Shown(shop->GaragePanel));
  EXPECT_FALSE(Shown(shop->GoldPanel));
  EXPECT_TRUE(Shown(shop->btnBuy));
  EXPECT_EQ(shop->lblBuy->text(), std::to_string(price));
  EXPECT_TRUE(Shown(shop->imgLock));
  EXPECT_EQ(shop->imgCar->sprite()->name,
            std::string("Sprites_2/00_main/shop/shop_bt_car_list/shop/shop_") + MetaInfo::playerCarList[car] + "_on");
  Click(shop->btnBuy);
  EXPECT_TRUE(main->GetHaveACar(car));
  EXPECT_EQ(main->GetUserGold(), 7);
  EXPECT_EQ(shop->lblGold->text(), "7");
  EXPECT_FALSE(Shown(shop->btnBuy));
  EXPECT_TRUE(Shown(shop->btnSelect));
  // Buying does not select: the car becomes current only after the separate press on btnSelect.
  EXPECT_NE(main->GetCarIndex(), car);
  Click(shop->btnSelect);
  EXPECT_EQ(main->GetCarIndex(), car) << "the next run drives it";
  EXPECT_TRUE(Shown(shop->imgUse));
  EXPECT_TRUE(Shown(shop->imgSelected));
  EXPECT_FALSE(Shown(shop->btnSelect));
  // Read back through the file manager, so the check covers the saved record and not just the
  // value in memory.
  EXPECT_EQ(main->fileManager().ReadUserInfo(isFirstTime).carIndex, car) << "and it is saved";
}

TEST_F(ShopPopupTest, BuyingWithoutEnoughGoldBuysNothingAndShowsTheGoldTab) {
  const int car = CarOpenedBy(2);
  ASSERT_GE(car, 0);
  // One coin short is the closest failing case; it would catch a comparison that is off by one.
  main->GetUserInfo().gold = main->GetCarOpenValue(car) - 1;
  ShopPopup* shop = OpenGarage(car);
  ASSERT_NE(shop, nullptr);
  Click(shop->btnBuy);
  EXPECT_FALSE(main->GetHaveACar(car));
  EXPECT_TRUE(Shown(shop->GoldPanel));
  EXPECT_FALSE(Shown(shop->GaragePanel));
  EXPECT_TRUE(shop->Toggle1->isOn());
  EXPECT_FALSE(shop->Toggle2->isOn()) << "the tabs are one group";
}

TEST_F(ShopPopupTest, GoldUpgradesStopAtAVideoLevelWhileNoVideoIsReady) {
  const int car = main->GetCarIndex();
  main->GetUserInfo().gold = 1000000;
  ShopPopup* shop = OpenGarage(car);
  ASSERT_NE(shop, nullptr);
  const ShopPopup::StatRow& row = shop->rows[0];
  int presses = 0;
  // A price of 0 ends the loop at the level that gold cannot buy. The limit of 20 presses keeps a
  // price that stays above 0 from looping forever.
  while (shop->Stat(car, 0).price > 0 && presses < 20) {
    // Copied before the press, because Stat reports the next level and its price as soon as the
    // upgrade is bought.
    const ShopPopup::StatValues before = shop->Stat(car, 0);
    EXPECT_TRUE(row.button->interactable());
    EXPECT_EQ(row.lblPrice->text(), std::to_string(before.price));
    const int gold = main->GetUserGold();
    Click(row.button);
    ++presses;
    EXPECT_EQ(main->GetUserGold(), gold - before.price);
    EXPECT_GT(shop->Stat(car, 0).cur, before.cur);
    EXPECT_TRUE(shop->lockButton()) << "the gauge grows first";
    // Two frames land in the middle of the gauge's growth. Gauges show the stat divided by 100, so
    // going from 40 to 45 the slider must lie strictly between 0.40 and 0.45.
    Seconds(0.25f);
    const float halfway = row.sldGuage->value();
    EXPECT_GT(halfway, static_cast<float>(before.cur) / 100.f);
    EXPECT_LT(halfway, static_cast<float>(shop->Stat(car, 0).cur) / 100.f);
    // Brings the total to 0.625 s, after which the lock must be released; the next pass of the
    // loop depends on that to press again.
    Seconds(0.375f);
    EXPECT_FALSE(shop->lockButton());
    EXPECT_FLOAT_EQ(row.sldGuage->value(), static_cast<float>(shop->Stat(car, 0).cur) / 100.f);
    EXPECT_EQ(shop->lblGold->text(), std::to_string(main->GetUserGold()));
  }
  ASSERT_GT(presses, 0);
  ASSERT_EQ(shop->Stat(car, 0).price, 0) << "the shipped table has a video-only level";
  EXPECT_FALSE(row.button->interactable());
  EXPECT_FALSE(Shown(row.lblPrice));
  EXPECT_EQ(row.button->gameObject().GetComponent<ui::Image>()->sprite()->name,
            "Sprites_2/00_main/shop/shop_upgrade_add");
  // The flags are changed behind the popup's back, so Refresh is called to make the row take them
  // in.
  main->adsVideoReady1 = main->adsVideoReady2 = true;
  shop->Refresh();
  EXPECT_TRUE(row.button->interactable()) << "a ready video opens it";
}

TEST_F(ShopPopupTest, TheLastUpgradeShowsTheFinishedMarkAndNothingMoreIsSold) {
  const int car = main->GetCarIndex();
  main->GetUserInfo().gold = 1000000;
  // Set before opening. The first component belongs to rows[0], and 8 leaves a single upgrade to
  // sell: the checks below need a price above 0 now and cur equal to limit after one press.
  main->GetUserInfo().carUpgradeList[car] = Vec4(8, 0, 0, 0);
  ShopPopup* shop = OpenGarage(car);
  ASSERT_NE(shop, nullptr);
  const ShopPopup::StatRow& row = shop->rows[0];
  ASSERT_GT(shop->Stat(car, 0).price, 0);
  Click(row.button);
  Seconds(0.25f);
  EXPECT_GT(row.imgFinish->GetComponent<ui::Image>()->color().a, 0) << "the finished mark fades in";
  EXPECT_LT(row.imgFinish->GetComponent<ui::Image>()->color().a, 1);
  Seconds(0.375f);
  const ShopPopup::StatValues end = shop->Stat(car, 0);
  ASSERT_EQ(end.cur, end.limit);
  EXPECT_TRUE(Shown(row.imgFinish));
  EXPECT_FALSE(Shown(row.lblPrice));
  EXPECT_FALSE(row.button->interactable());
  EXPECT_FLOAT_EQ(row.sldGuage->value(), row.sldLimit->value());
  const int gold = main->GetUserGold();
  // The button is already not interactable, but Click bypasses that, so the handler itself must
  // refuse to charge.
  Click(row.button);
  EXPECT_EQ(main->GetUserGold(), gold) << "nothing past the limit";
}

TEST_F(ShopPopupTest, ACarNotOwnedShowsItsGaugesOnTransparentLockedRows) {
  // Prefers a car sold for gold and falls back to open type 1, as the test needs just some car
  // that is not owned.
  const int car = CarOpenedBy(2) >= 0 ? CarOpenedBy(2) : CarOpenedBy(1);
  ASSERT_GE(car, 0);
  ShopPopup* shop = OpenGarage(car);
  ASSERT_NE(shop, nullptr);
  for (int k = 0; k < ShopPopup::kStatCount; ++k) {
    const ShopPopup::StatRow& row = shop->rows[k];
    EXPECT_FALSE(row.button->interactable()) << k;
    // The row's button image is fully transparent and cannot be pressed, yet the gauge beside it
    // must still show the car's real stat.
    EXPECT_EQ(row.button->gameObject().GetComponent<ui::Image>()->color().a, 0) << k;
    EXPECT_FLOAT_EQ(row.sldGuage->value(), static_cast<float>(shop->Stat(car, k).cur) / 100.f) << k;
    EXPECT_FALSE(Shown(row.imgFinish));
  }
}

TEST_F(ShopPopupTest, TheCarListPicksTheShownCarAndCloseRunsTheExit) {
  ShopPopup* shop = OpenGarage(-1);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->GetCarIndex(), main->GetCarIndex()) << "-1 shows the current car";
  ASSERT_TRUE(shop->carList);
  std::vector<ScrollItem*> items = shop->carList->ActiveItems();
  ASSERT_FALSE(items.empty());
  ScrollItem* other = nullptr;
  // Another car than the shown one is needed, or the press below would prove nothing. The last
  // match in the list is kept.
  for (ScrollItem* item : items)
    if (item->GetIndex() != shop->GetCarIndex()) other = item;
  ASSERT_NE(other, nullptr);
  Click(other->transform().Find("btnCar")->gameObject().GetComponent<ui::Button>());
  EXPECT_EQ(shop->GetCarIndex(), other->GetIndex());
  EXPECT_FLOAT_EQ(other->transform().localScale().x, 1.2f) << "the shown car stands out";
  Click(shop->btnClose);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(UIManager::Instance()->IsTopView(MainView::GetViewName()));
}

TEST_F(ShopPopupTest, ARecordWhoseCarsDisagreeWithTheTableOpensOnTheFirstCarAndWritesNothing) {
  const std::filesystem::path record = data.path() / "Json/userInfo.json";
  // A missing file makes the stream fail and yields an empty string, so the before and after
  // comparison also works when no record exists yet.
  auto contents = [&record] {
    std::ifstream in(record, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const bool existed = std::filesystem::exists(record);
  const std::string before = contents();
  // One index lies past the end of the car table and one is negative; both must fall back to car
  // 0.
  for (int carIndex : {99, -5}) {
    main->GetUserInfo().carIndex = carIndex;
    // Cuts the owned list to three entries, so it no longer matches the table.
    main->GetUserInfo().carList.resize(3);
    UIManager::Instance()->Hide(ShopPopup::GetViewName());
    ShopPopup* shop = OpenGarage(carIndex);
    ASSERT_NE(shop, nullptr) << carIndex;
    EXPECT_EQ(shop->GetCarIndex(), 0) << carIndex;
    EXPECT_TRUE(shop->carList) << carIndex;
    // Walks on to indices 3 and 4, which have no entry in the shortened list. Merely showing such
    // cars must not write the record either.
    for (int other = 0; other < 5; ++other) shop->SetCarIndex(other);
  }
  EXPECT_EQ(std::filesystem::exists(record), existed) << "nothing is written until the player acts";
  EXPECT_EQ(contents(), before);
}

TEST_F(ShopPopupTest, TheInfoButtonExplainsItsStatAndClosesOnceArrived) {
  ShopPopup* shop = OpenGarage(-1);
  ASSERT_NE(shop, nullptr);
  // Row index 2 is the third stat, which is why the title expected below is STATUS_TITLE3.
  Click(shop->rows[2].btnInfo);
  auto* info = UIManager::Instance()->GetView<StatusInfoPopup>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(UIManager::Instance()->IsTopView(StatusInfoPopup::GetViewName()));
  EXPECT_EQ(info->imgIcon->sprite()->name, "Sprites_2/00_main/shop/popup/shop_popup_icon_break");
  EXPECT_EQ(info->lblTitle->text(), ScreenText::Get(TextList::STATUS_TITLE3));
  EXPECT_FALSE(info->lblTitle->text().empty());
  EXPECT_FALSE(info->lblText->text().empty());
  // Pressed before a single frame has run, so the popup must ignore it. The same press after five
  // frames, with the popup at full scale, closes it.
  info->btnNo->onClick.Invoke();
  EXPECT_TRUE(UIManager::Instance()->IsTopView(StatusInfoPopup::GetViewName())) << "locked while it flies in";
  Seconds(0.625f);
  EXPECT_FLOAT_EQ(info->imgPopup->transform().localScale().x, 1);
  info->btnNo->onClick.Invoke();
  EXPECT_TRUE(UIManager::Instance()->IsTopView(ShopPopup::GetViewName()));
}

}  // namespace
}  // namespace holm::screentest
