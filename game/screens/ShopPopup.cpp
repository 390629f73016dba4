/*
 * Drives the shop popup from click to redraw. Initialize binds the children by path, takes the
 * opener's options and calls Refresh, which redraws the open tab from MainManager's values, so
 * code that changes the record calls Refresh again instead of patching single widgets. Click
 * handlers first pass through Press, which refuses while another view is on top or the lock is
 * held. An upgrade plays ShowUpgradeEffect, which holds that lock until its tween completes and
 * then refreshes. Ad and purchase answers arrive later through the bridge followers.
 */
#include "game/screens/ShopPopup.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/ADREWARDTYPE.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/StatusInfoPopup.h"
#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// The order is the stat index k used throughout: it goes to GetCarStatus and SetUpgrade and picks
// the entry in StatusInfoPopup, so reordering the names would attach rows to the wrong stats.
constexpr const char* kRowNames[ShopPopup::kStatCount] = {"btnSpd", "btnAcc", "btnBra", "btnTir"};
constexpr const char* kCarPanel = "imgPopup/GaragePanel/pnlCar/";

// A missing child is logged and gives a null handle, which Shown then skips.
Handle<GameObject> ObjectAt(Transform& root, const std::string& path) {
  Transform* child = root.Find(path);
  if (!child) Log::Warn("ShopPopup: no child {}", path);
  return child ? &child->gameObject() : nullptr;
}

template <typename T>
Handle<T> At(Transform& root, const std::string& path) {
  return ViewBase::FindChildComponent<T>(&root, path);
}

template <typename T>
void Shown(const Handle<T>& handle, bool shown) {
  // A GameObject is switched directly, while a component is switched through the object it sits
  // on.
  if constexpr (std::is_same_v<T, GameObject>) {
    if (GameObject* object = handle.Get()) object->SetActive(shown);
  } else {
    if (T* c = handle.Get()) c->gameObject().SetActive(shown);
  }
}

void SetText(const Handle<ui::Text>& label, const std::string& text) {
  if (ui::Text* l = label.Get()) l->SetText(text);
}

// The listener keeps a handle, not a pointer, so a click after the shop is destroyed does nothing.
// Old listeners are cleared because SetChild runs on each Initialize and would otherwise stack a
// second handler.
template <typename Handler>
void Wire(ui::Button* button, Handle<ShopPopup> self, Handler handler) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self, handler] {
    if (ShopPopup* shop = self.Get()) handler(*shop);
  });
}

bool IsCar(int index) { return index >= 0 && index < static_cast<int>(MetaInfo::playerCarList.size()); }

}  // namespace

void ShopPopup::SetChild() {
  Transform& root = transform();
  btnClose = At<ui::Button>(root, "imgPopup/btnClose");
  lblGold = At<ui::Text>(root, "imgPopup/imgGold/lblGold");
  Toggle1 = At<ui::Toggle>(root, "imgPopup/TogglePanel/Toggle1");
  Toggle2 = At<ui::Toggle>(root, "imgPopup/TogglePanel/Toggle2");
  GoldPanel = ObjectAt(root, "imgPopup/GoldPanel");
  GaragePanel = ObjectAt(root, "imgPopup/GaragePanel");
  for (int i = 0; i < kPackCount; ++i) {
    btnGold[i] = At<ui::Button>(root, "imgPopup/GoldPanel/btnGold" + std::to_string(i + 1));
    ui::Button* pack = btnGold[i].Get();
    // The price label is the pack button's first child, taken by position and not by name.
    // InAppPriceList is read with the same index that OnClickPack sends as the purchase.
    if (pack && pack->transform().childCount() > 0)
      if (auto* price = pack->transform().GetChild(0)->gameObject().GetComponent<ui::Text>())
        price->SetText(MainManager::Instance()->InAppPriceList[i]);
  }
  const std::string car = kCarPanel;
  imgCar = At<ui::Image>(root, car + "imgCar");
  imgUse = ObjectAt(root, car + "imgUse");
  imgLock = ObjectAt(root, car + "imgLock");
  btnBuy = At<ui::Button>(root, car + "btnBuy");
  lblBuy = At<ui::Text>(root, car + "btnBuy/lblBuy");
  btnSelect = At<ui::Button>(root, car + "btnSelect");
  imgSelected = ObjectAt(root, car + "imgSelected");
  imgBuy_Stage = ObjectAt(root, car + "imgBuy_Stage");
  lblBuy_Stage = At<ui::Text>(root, car + "imgBuy_Stage/lblBuy_Stage");
  btnBuy_Ad = At<ui::Button>(root, car + "btnBuy_Ad");
  btnPre = At<ui::Button>(root, "imgPopup/GaragePanel/pnlList/btnPre");
  btnNext = At<ui::Button>(root, "imgPopup/GaragePanel/pnlList/btnNext");
  carList = At<ScrollList_Car2>(root, "imgPopup/GaragePanel/pnlList/ScrollList_Car");
  BindRows(root);
  WireAll();
  FollowBridge();
}

void ShopPopup::BindRows(Transform& root) {
  for (int k = 0; k < kStatCount; ++k) {
    const std::string row = std::string(kCarPanel) + "pnlSldList/" + kRowNames[k];
    rows[k].button = At<ui::Button>(root, row);
    rows[k].btnInfo = At<ui::Button>(root, row + "/btnInfo");
    rows[k].imgFinish = ObjectAt(root, row + "/imgFinish");
    rows[k].sldLimit = At<ui::Slider>(root, row + "/sldLimit");
    rows[k].sldGuage = At<ui::Slider>(root, row + "/sldGuage");
    rows[k].lblPrice = At<ui::Text>(root, row + "/lblPrice");
  }
}

void ShopPopup::WireAll() {
  Handle<ShopPopup> self(this);
  Wire(btnClose.Get(), self, [](ShopPopup& s) { s.OnClickClose(); });
  Wire(btnBuy.Get(), self, [](ShopPopup& s) { s.OnClickBuy(); });
  Wire(btnBuy_Ad.Get(), self, [](ShopPopup& s) { s.OnClickBuyAd(); });
  Wire(btnSelect.Get(), self, [](ShopPopup& s) { s.OnClickSelect(); });
  Wire(btnPre.Get(), self, [](ShopPopup& s) { s.OnClickPre(); });
  Wire(btnNext.Get(), self, [](ShopPopup& s) { s.OnClickNext(); });
  for (int i = 0; i < kPackCount; ++i) Wire(btnGold[i].Get(), self, [i](ShopPopup& s) { s.OnClickPack(i); });
  for (int k = 0; k < kStatCount; ++k) {
    Wire(rows[k].button.Get(), self, [k](ShopPopup& s) { s.OnClickStat(k); });
    Wire(rows[k].btnInfo.Get(), self, [k](ShopPopup& s) { s.OnClickInfo(k); });
  }
  // Both toggles may report when the tab changes; only the one switching on goes further, so a tab
  // change clicks and redraws once.
  for (ui::Toggle* toggle : {Toggle1.Get(), Toggle2.Get()}) {
    if (!toggle) continue;
    Handle<ui::Toggle> pressed(toggle);
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self, pressed](bool on) {
      ShopPopup* shop = self.Get();
      if (shop && on && pressed) shop->OnToggle(*pressed);
    });
  }
}

void ShopPopup::Initialize(const Options& options) {
  SetChild();
  // Set without notifying, so opening on a tab does not run OnToggle with its press effect and
  // sound. An option the opener leaves out keeps the value from the previous opening.
  if (options.Has("isGold"))
    if (ui::Toggle* toggle = Toggle1.Get()) toggle->SetIsOnWithoutNotify(options.Get<bool>("isGold", false));
  if (options.Has("isItem"))
    if (ui::Toggle* toggle = Toggle2.Get()) toggle->SetIsOnWithoutNotify(options.Get<bool>("isItem", false));
  if (options.Has("garageIndex")) _garageIndex = options.Get<int>("garageIndex", -1);
  if (options.Has("exit")) _exit = options.Get<LambdaFunc>("exit", [] {});
  Refresh();
  Handle<ShopPopup> self(this);
  // Centring is queued with a zero delay instead of running inside Initialize. Refresh has already
  // run, so with the garage tab open an unset or unknown _garageIndex has been replaced before the
  // list centres on it.
  DelayedExecutor(0, "CenterCarList", [self] {
    if (ShopPopup* shop = self.Get()) shop->CenterCarList();
  });
}

void ShopPopup::FollowBridge() {
  // Initialize can run many times on one shop; following again would make each answer redraw it
  // more than once.
  if (!_followers.empty()) return;
  Handle<ShopPopup> self(this);
  auto refresh = [self] {
    if (ShopPopup* shop = self.Get()) shop->Refresh();
  };
  _followers.Follow({RECVTYPE::ADS_READY, RECVTYPE::INAPP_PURCHASE}, refresh);
  _followers.Follow(RECVTYPE::ADS_REWARD, [self](int, const std::vector<std::string>&) {
    if (ShopPopup* shop = self.Get()) shop->OnAdsReward();
  });
}

void ShopPopup::OnAdsReward() {
  const MainManager* main = MainManager::Instance();
  // Value 0 is the kind of reward, 1 the car and 2 the stat, in the order OnClickStat hands them
  // to ShowVideoAds. Other kinds, such as a car bought by video, need only a redraw.
  if (main->GetAdRewardValue(0) != static_cast<int>(ADREWARDTYPE::UPGRADE)) return Refresh();
  ShowUpgradeEffect(main->GetAdRewardValue(1), main->GetAdRewardValue(2));
}

void ShopPopup::CenterCarList() {
  if (ScrollList_Car2* list = carList.Get()) list->SetCenterIndex(_garageIndex);
}

// Reads the stat at the car's present level (-1) and at kTopLevel, then the price with the two
// flags swapped. A top value of -1 falls back to the present one: with cur 60 and no top, limit is
// 60 too, so the row counts as finished.
ShopPopup::StatValues ShopPopup::Stat(int carIndex, int k) const {
  const MainManager* main = MainManager::Instance();
  StatValues values;
  values.cur = static_cast<int>(main->GetCarStatus(carIndex, k, true, false, -1));
  const int top = static_cast<int>(main->GetCarStatus(carIndex, k, true, false, kTopLevel));
  values.limit = top == -1 ? values.cur : top;
  values.price = static_cast<int>(main->GetCarStatus(carIndex, k, false, true, -1));
  return values;
}

void ShopPopup::Refresh() {
  MainManager* main = MainManager::Instance();
  SetText(lblGold, std::to_string(main->GetUserGold()));
  const bool goldTab = Toggle1 && Toggle1->isOn();
  const bool garageTab = Toggle2 && Toggle2->isOn();
  Shown(GoldPanel, goldTab);
  Shown(GaragePanel, garageTab);
  // The gold tab stops here, so _garageIndex may still be -1 or out of range until the garage tab
  // is first drawn.
  if (!garageTab) return;
  // An index of -1 means no car was chosen yet and is replaced silently; another bad index is also
  // logged, once.
  if (!IsCar(_garageIndex)) {
    if (_garageIndex != -1) Log::Once("ShopPopup.garageIndex", "ShopPopup: no car " + std::to_string(_garageIndex));
    // A record whose current car is not in the car table shows the first car; nothing is saved.
    _garageIndex = IsCar(main->GetCarIndex()) ? main->GetCarIndex() : 0;
  }
  const int g = _garageIndex;
  const bool owned = main->GetHaveACar(g);
  const bool ready = main->GetReadyVideoAds();
  ShowCarPanel(g, owned, ready);
  for (int k = 0; k < kStatCount; ++k) ShowRow(g, k, owned, ready);
  // The list is redrawn last, after _garageIndex is settled, because its items highlight the car
  // shown here.
  if (ScrollList_Car2* list = carList.Get()) list->Refresh();
}

// The open type decides which way to get an unowned car is offered: 1 by stage progress, 2 by
// gold, 3 by video. An owned car shows either the in-use marks or the select button, depending on
// whether it is the current car.
void ShopPopup::ShowCarPanel(int g, bool owned, bool ready) {
  MainManager* main = MainManager::Instance();
  const bool current = g == main->GetCarIndex();
  const int openType = main->GetCarOpenType(g);
  const std::string openValue = std::to_string(main->GetCarOpenValue(g));
  Shown(btnBuy, !owned && openType == 2);
  Shown(imgBuy_Stage, !owned && openType == 1);
  Shown(btnBuy_Ad, !owned && openType == 3);
  Shown(imgLock, !owned);
  Shown(imgUse, owned && current);
  Shown(imgSelected, owned && current);
  Shown(btnSelect, owned && !current);
  // Both labels get the same open value; at most one of their parents is shown, so the hidden one
  // does no harm.
  SetText(lblBuy, openValue);
  SetText(lblBuy_Stage, openValue);
  // Without a ready video the button stays visible but cannot be pressed; the ADS_READY follower
  // redraws it later.
  if (ui::Button* video = btnBuy_Ad.Get()) video->SetInteractable(ready);
  if (ui::Image* car = imgCar.Get())
    car->SetSprite(ui::Sprite::Load(std::string("Sprites_2/00_main/shop/shop_bt_car_list/shop/shop_") +
                                    MetaInfo::playerCarList[g] + "_on"));
}

void ShopPopup::ShowRow(int g, int k, bool owned, bool ready) {
  const StatRow& row = rows[k];
  const StatValues v = Stat(g, k);
  // A row can be upgraded only for an owned car whose value still differs from its limit.
  const bool open = owned && v.cur != v.limit;
  if (ui::Button* button = row.button.Get()) {
    // A price of 0 marks an upgrade paid by watching a video, so it also needs one ready: an owned
    // car at 40 of 80 with price 0 and no video shows a row that cannot be pressed.
    button->SetInteractable(v.price != 0 ? open : open && ready);
    if (auto* face = button->gameObject().GetComponent<ui::Image>()) {
      face->SetSprite(ui::Sprite::Load(v.price != 0 ? "Sprites_2/00_main/shop/shop_upgrade_bt"
                                                    : "Sprites_2/00_main/shop/shop_upgrade_add"));
      // Alpha hides the face for an unowned car while the row object stays active. It also
      // restores a face that StepUpgradeEffect has faded out.
      face->SetColor(Vec4(1, 1, 1, owned ? 1.f : 0.f));
    }
  }
  Shown(row.imgFinish, owned && v.cur == v.limit);
  // The sliders take hundredths: a value of 75 is set as 0.75.
  if (ui::Slider* limit = row.sldLimit.Get()) limit->SetValueWithoutNotify(static_cast<float>(v.limit) / 100.f);
  if (ui::Slider* gauge = row.sldGuage.Get()) gauge->SetValueWithoutNotify(static_cast<float>(v.cur) / 100.f);
  // Finished rows, unowned cars and video upgrades show no price, though the text is still set.
  Shown(row.lblPrice, open && v.price != 0);
  SetText(row.lblPrice, std::to_string(v.price));
}

// Changes only which car is shown; the car in use changes in OnClickSelect.
void ShopPopup::SetCarIndex(int garageIndex) {
  _garageIndex = garageIndex;
  Refresh();
}

// Runs after the upgrade is recorded but before any Refresh: the gauge widget still holds the old
// value, which is the tween's starting point, while Stat already returns the new one. Refreshing
// first would leave the gauge nothing to animate.
void ShopPopup::ShowUpgradeEffect(int carIndex, int upGradeIndex) {
  // The index can come from an ad reward, so it is checked before it indexes rows.
  if (upGradeIndex < 0 || upGradeIndex >= kStatCount) return;
  const StatRow& row = rows[upGradeIndex];
  ui::Slider* gauge = row.sldGuage.Get();
  // With no gauge there is nothing to animate; returning before the lock is taken means no release
  // is needed.
  if (!gauge) {
    Refresh();
    return;
  }
  // Blocks Press for the length of the tween; the completion handler below gives the lock back.
  SetLockButton(true);
  const StatValues v = Stat(carIndex, upGradeIndex);
  const bool finished = v.cur == v.limit;
  Shown(row.imgFinish, finished);
  const float gaugeFrom = gauge->value(), gaugeTo = static_cast<float>(v.cur) / 100.f;
  // With 700 gold left and a next price of 300, the label counts from 1000 down to 700. A negative
  // price counts as 0, so the number stands still.
  const int gold = MainManager::Instance()->GetUserGold();
  // The upgrade is already paid; the count starts from the gold plus the next upgrade's price.
  const int goldFrom = gold + std::max(v.price, 0);
  // The getter and setter both outlive this call, so they share the progress on the heap.
  auto progress = std::make_shared<float>(0.f);
  Handle<ShopPopup> self(this);
  Tween::To<float>([progress] { return *progress; },
                   [progress, self, upGradeIndex, gaugeFrom, gaugeTo, gold, goldFrom, finished](const float& a) {
                     *progress = a;
                     // Gold is interpolated here and the gauge in the step: halfway from 1000 to
                     // 700 the label reads 850.
                     if (ShopPopup* shop = self.Get())
                       shop->StepUpgradeEffect(upGradeIndex, a, gaugeFrom, gaugeTo, goldFrom + (gold - goldFrom) * a,
                                               finished);
                   },
                   1.f, kUpgradeSeconds)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([self, upGradeIndex] {
        // The shop may be gone by the time the tween ends, so the handle is checked again.
        ShopPopup* shop = self.Get();
        if (!shop) return;
        shop->SetLockButton(false);
        // The steps left the price at alpha 0; it fades back in, while Refresh sets the new price
        // and decides whether the label shows at all.
        if (ui::Text* price = shop->rows[upGradeIndex].lblPrice.Get())
          Tween::Fade(*price, 1.f, kUpgradeSeconds).SetUpdate(true);
        shop->Refresh();
      });
}

// Draws one frame of the effect, with a running from 0 to 1: the gauge moves, the old price fades
// out and the gold counts.
void ShopPopup::StepUpgradeEffect(int k, float a, float gaugeFrom, float gaugeTo, float gold, bool finished) {
  const StatRow& row = rows[k];
  if (ui::Slider* gauge = row.sldGuage.Get()) gauge->SetValueWithoutNotify(gaugeFrom + (gaugeTo - gaugeFrom) * a);
  if (ui::Text* price = row.lblPrice.Get()) price->SetColor(Vec4(1, 1, 1, 1 - a));
  SetText(lblGold, std::to_string(static_cast<int>(gold)));
  // Only an upgrade that reached the limit goes on, cross-fading the finish mark in as the
  // button's face fades out.
  if (!finished) return;
  if (GameObject* mark = row.imgFinish.Get())
    if (auto* image = mark->GetComponent<ui::Image>()) image->SetColor(Vec4(1, 1, 1, a));
  if (ui::Button* button = row.button.Get())
    if (auto* face = button->gameObject().GetComponent<ui::Image>()) face->SetColor(Vec4(1, 1, 1, 1 - a));
}

// The gate for clicks: false means the caller must do nothing, and no sound has played. A null
// control skips the press animation but still clicks and counts as accepted.
bool ShopPopup::Press(ui::Selectable* control, const char* sound) {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return false;
  if (control) MyUtils::PlayClickAction(&control->transform());
  MyUtils::PlayClickSound(sound);
  return true;
}

// Where a refused purchase ends up. The toggle is set without notifying, so OnToggle does not
// click a second time, and the redraw has to be asked for here.
void ShopPopup::ToGoldTab() {
  if (ui::Toggle* toggle = Toggle1.Get()) toggle->SetIsOnWithoutNotify(true);
  Refresh();
}

void ShopPopup::OnToggle(ui::Toggle& toggle) {
  if (Press(&toggle)) Refresh();
}

void ShopPopup::OnClickClose() {
  if (!Press(btnClose.Get(), "Sounds/SFX/GU2")) return;
  // Runs a copy, so the callable stays alive even if the callback leads to _exit being replaced.
  // Here exit runs before the view is hidden; BackKeyAction hides first.
  LambdaFunc exit = _exit;
  if (exit) exit();
  UIManager::Instance()->Hide(GetViewName());
}

void ShopPopup::BackKeyAction() {
  UIManager::Instance()->Hide(GetViewName());
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  LambdaFunc exit = _exit;
  if (exit) exit();
}

void ShopPopup::OnClickPack(int i) {
  if (!Press(btnGold[i].Get())) return;
  // This only sends the request; the answer redraws the shop later through the INAPP_PURCHASE
  // follower.
  AdaptManager::Instance()->SendInappPurchase(i);
  Refresh();
}

void ShopPopup::OnClickBuy() {
  if (!Press(btnBuy.Get())) return;
  if (MainManager::Instance()->BuyCar(_garageIndex, false))
    Refresh();
  else
    ToGoldTab();
}

void ShopPopup::OnClickBuyAd() {
  // Nothing is redrawn here, as the car is granted only once the reward comes back through
  // OnAdsReward.
  if (Press(btnBuy_Ad.Get())) MainManager::Instance()->ShowVideoAds(ADREWARDTYPE::BUYCAR, _garageIndex, 0);
}

void ShopPopup::OnClickSelect() {
  if (!Press(btnSelect.Get())) return;
  MainManager::Instance()->SetCarIndex(_garageIndex);
  Refresh();
}

void ShopPopup::OnClickStat(int k) {
  if (!Press(rows[k].button.Get())) return;
  // The price is read again at the click. Below 0 there is nothing to buy, 0 plays a video whose
  // reward starts the effect later, and above 0 SetUpgrade must succeed before the effect runs.
  const int price = Stat(_garageIndex, k).price;
  if (price < 0) return;
  MainManager* main = MainManager::Instance();
  if (price == 0) {
    main->ShowVideoAds(ADREWARDTYPE::UPGRADE, _garageIndex, k);
  } else if (main->SetUpgrade(_garageIndex, k, false)) {
    ShowUpgradeEffect(_garageIndex, k);
  } else {
    ToGoldTab();
  }
}

void ShopPopup::OnClickInfo(int k) {
  ui::Button* info = rows[k].btnInfo.Get();
  if (!Press(info)) return;
  // The button's position goes along so that the info popup can grow out of the button that was
  // pressed.
  const Vec3 at = info->transform().position();
  Options options;
  options.Set("index", k).Set("btnObjectX", at.x).Set("btnObjectY", at.y).Set("no", LambdaFunc([] {}));
  UIManager::Instance()->Show(StatusInfoPopup::GetViewName(), options);
}

void ShopPopup::OnClickPre() {
  if (Press(btnPre.Get()))
    if (ScrollList_Car2* list = carList.Get()) list->OnClickPrev();
}

void ShopPopup::OnClickNext() {
  if (Press(btnNext.Get()))
    if (ScrollList_Car2* list = carList.Get()) list->OnClickNext();
}

}  // namespace holm
