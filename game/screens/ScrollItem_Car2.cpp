/*
 * Draws one small car card for the shop and passes a press on to the open ShopPopup. Refresh takes
 * the size from the car the shop shows and the lock and in-use mark from MainManager, so the
 * enlarged card and the marked one can be different cars. The card stores none of this and shows a
 * change only at its next Refresh.
 */
#include "game/screens/ScrollItem_Car2.h"

#include "engine/ui/Sprite.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/ShopPopup.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

void ScrollItem_Car2::Bind() {
  // Lookups and the click listener are set up once, however often Refresh runs.
  if (_bound) return;
  _bound = true;
  btnCar = ViewBase::FindChildComponent<ui::Button>(&transform(), "btnCar");
  imgCar = ViewBase::FindChildComponent<ui::Image>(&transform(), "btnCar/imgCar");
  if (Transform* lock = transform().Find("btnCar/imgLock")) imgLock = &lock->gameObject();
  if (Transform* use = transform().Find("btnCar/imgUse")) imgUse = &use->gameObject();
  if (ui::Button* button = btnCar.Get()) {
    Handle<ScrollItem_Car2> self(this);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (ScrollItem_Car2* item = self.Get()) item->OnClickCar();
    });
  }
}

int ScrollItem_Car2::ShownCar() {
  ShopPopup* shop = UIManager::Instance()->GetView<ShopPopup>();
  return shop ? shop->GetCarIndex() : MainManager::Instance()->GetCarIndex();
}

void ScrollItem_Car2::Refresh() {
  Bind();
  MainManager* main = MainManager::Instance();
  // The plain size is set explicitly too, so a card that was enlarged shrinks when another car is
  // shown.
  const float scale = _index == ShownCar() ? kShownScale : 1.f;
  transform().SetLocalScale(Vec3(scale, scale, 1));
  const bool owned = main->GetHaveACar(_index);
  if (ui::Button* button = btnCar.Get())
    if (auto* face = button->gameObject().GetComponent<ui::Image>())
      face->SetSprite(ui::Sprite::Load(owned ? "Sprites_2/00_main/shop/shop_bt_car_list_on"
                                             : "Sprites_2/00_main/shop/shop_bt_car_list_off"));
  if (GameObject* lock = imgLock.Get()) lock->SetActive(!owned);
  if (GameObject* use = imgUse.Get()) use->SetActive(owned && _index == main->GetCarIndex());
  // Only an index inside playerCarList has a picture name; otherwise the image keeps its sprite.
  const bool real = _index >= 0 && _index < static_cast<int>(MetaInfo::playerCarList.size());
  if (ui::Image* car = imgCar.Get(); car && real)
    car->SetSprite(ui::Sprite::Load(std::string("Sprites_2/00_main/shop/shop_bt_car_list/small/small_") +
                                    MetaInfo::playerCarList[_index] + "_on"));
}

void ScrollItem_Car2::OnClickCar() {
  if (_index == kNoIndex) return;
  if (ui::Button* button = btnCar.Get()) MyUtils::PlayClickAction(&button->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  // Changes the car on show, not the player's current car. With no shop open the press gives
  // feedback only.
  if (ShopPopup* shop = UIManager::Instance()->GetView<ShopPopup>()) shop->SetCarIndex(_index);
}

}  // namespace holm
