// A player's own start: from the lobby into the garage, a car bought with gold and selected, then
// Return in the lobby starts the next stage with that car on the road.
#include <gtest/gtest.h>

#include <string>

#include "StageDrive.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainView.h"
#include "game/screens/ShopPopup.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/car/PlayerController.h"

namespace holm::drivetest {
namespace {

// Frames in one second of play at 1/60 s each, so the run below is capped at 40 * 60 = 2400
// frames.
constexpr int kSecond = 60;

// The first car a newcomer can buy with gold.
int GoldCar(MainManager& main) {
  for (int c = 0; c < static_cast<int>(MetaInfo::playerCarList.size()); ++c)
    if (!main.GetHaveACar(c) && main.GetCarOpenType(c) == 2) return c;
  // With -1 the script stays in the Lobby step until the frames run out, and the assertion on car
  // fails the test.
  return -1;
}

TEST(GarageRun, ACarBoughtAndSelectedInTheGarageIsTheOneOnTheRoad) {
  // The script is called once per frame and takes at most one step per call, so everything it must
  // remember lives out here.
  enum class Step { Lobby, Garage, Bought, BackInLobby, Started } step = Step::Lobby;
  int car = -1, waitUntil = 0;
  bool owned = false;
  std::string driven;
  StageDrive drive(std::nullopt);
  drive.Run(40 * kSecond, [&](StageDrive& d) {
    UIManager* ui = UIManager::Instance();
    MainManager* main = MainManager::Instance();
    // Gives the last click time to take effect: a click at frame 300 with a wait of kSecond is
    // followed up at frame 360.
    if (d.frame() < waitUntil) return;
    switch (step) {
      case Step::Lobby:
        if (auto* lobby = ui->GetView<MainView>(); lobby && ui->IsTopView(MainView::GetViewName())) {
          car = GoldCar(*main);
          if (car < 0) return;
          // Exactly the price, so the purchase does not depend on the gold a new player starts
          // with.
          main->GetUserInfo().gold = main->GetCarOpenValue(car);
          lobby->OnClickStart();  // the opening
          step = Step::Garage;
          waitUntil = d.frame() + kSecond;
        }
        return;
      case Step::Garage:
        if (auto* shop = ui->GetView<ShopPopup>(); shop && ui->IsTopView(ShopPopup::GetViewName())) {
          shop->SetCarIndex(car);
          shop->btnBuy->onClick.Invoke();
          shop->btnSelect->onClick.Invoke();
          step = Step::Bought;
          waitUntil = d.frame() + kSecond / 2;
        } else if (auto* lobby = ui->GetView<MainView>()) {
          // Clicked again every half second until the shop is on top, as the lobby may not have
          // opened it yet.
          lobby->OnClickGarage();
          waitUntil = d.frame() + kSecond / 2;
        }
        return;
      case Step::Bought:
        if (auto* shop = ui->GetView<ShopPopup>()) shop->OnClickClose();
        step = Step::BackInLobby;
        waitUntil = d.frame() + kSecond;
        return;
      case Step::BackInLobby:
        if (ui->IsTopView(MainView::GetViewName())) {
          // Read before Return is tapped, so it shows what the garage left behind and not what the
          // stage start may change.
          owned = main->GetHaveACar(car) && main->GetCarIndex() == car;
          d.Tap(KeyCode::Return);
          step = Step::Started;
        }
        return;
      case Step::Started:
        // The cast gives null while there is no car or it is of another class, so driven stays
        // empty until the bought car is on the road.
        if (const auto* player = dynamic_cast<const PlayerController*>(d.car()); player && player->carObject)
          driven = player->carObject->name;
        return;
    }
  });
  // Must stop the test here: a car of -1 cast to size_t would index far outside the list below.
  ASSERT_GE(car, 0) << "the car table sells some car for gold";
  EXPECT_EQ(step, Step::Started);
  EXPECT_TRUE(owned) << "bought and selected";
  EXPECT_EQ(driven, MetaInfo::playerCarList[static_cast<size_t>(car)]);
}

}  // namespace
}  // namespace holm::drivetest
