/*
 * Shows one car as an owned or a for-sale card and handles its presses. Refresh binds the widgets
 * once, lets MainManager's ownership choose ShowOwned or ShowForSale, and then fills what both
 * share. SetAnimation cuts the way from the old level to the present one into steps, and RunStep
 * plays them in a chain, each completed step starting the next. A press either changes the current
 * car or opens the shop, whose "exit" callback refreshes the list.
 */
#include "game/screens/ScrollItem_Car.h"

#include <cmath>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/GameResultPopup.h"
#include "game/screens/ScrollList_Car.h"
#include "game/screens/ShopPopup.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

constexpr const char* kResult = "Sprites_2/01_ingame/result/";
// The order matters: position k is also the slot in sldStats and the stat number passed to
// GetCarStatus.
constexpr const char* kStatSliders[] = {"sldSpd", "sldAcc", "sldBra", "sldTir"};

template <typename T>
Handle<T> At(Transform& root, const std::string& path) {
  return ViewBase::FindChildComponent<T>(&root, path);
}

// A missing path gives an empty handle, which Shown skips later.
Handle<GameObject> ObjectAt(Transform& root, const std::string& path) {
  Transform* child = root.Find(path);
  return child ? &child->gameObject() : nullptr;
}

// A GameObject is switched directly, a component through the object that carries it.
template <typename T>
void Shown(const Handle<T>& handle, bool shown) {
  if constexpr (std::is_same_v<T, GameObject>) {
    if (GameObject* object = handle.Get()) object->SetActive(shown);
  } else {
    if (T* c = handle.Get()) c->gameObject().SetActive(shown);
  }
}

}  // namespace

// Level 1.4 gives 0.4. The top level is tested first, because 3 minus its floor is 0 and would
// show a finished bar as empty.
float ScrollItem_Car::BarValue(float level) { return level >= kMaxLevel ? 1.f : level - std::floor(level); }

// Levels 1 and 2 give bronze and silver, 3 and above gold: for 5, min(5, 3) - 1 picks index 2.
std::string ScrollItem_Car::MedalImage(int wholeLevel) {
  static const char* const kMedals[] = {"result_car_medal_bronze", "result_car_medal_silver", "result_car_medal_gold"};
  if (wholeLevel < 1) return "";
  return std::string(kResult) + kMedals[std::min(wholeLevel, 3) - 1];
}

// From 0.5 to 2.3 the steps are (0.5, 0.99), (1, 1.99) and (2, 2.3). A step stops 0.01 short
// because BarValue drops to 0 at levels 1 and 2, so the bar would empty at the very moment it
// should look full. The last pair is added in any case, so the result holds at least one step even
// when the levels are equal.
std::vector<std::pair<float, float>> ScrollItem_Car::LevelSteps(float prevLevel, float level) {
  std::vector<std::pair<float, float>> steps;
  float from = prevLevel;
  while (std::floor(from) < std::floor(level)) {
    const float whole = std::floor(from);
    steps.emplace_back(from, whole + 1 - kLevelStepEnd);
    from = whole + 1;
  }
  steps.emplace_back(from, level);
  return steps;
}

void ScrollItem_Car::Bind() {
  // Later calls return here, so a widget not found the first time stays an empty handle.
  if (_bound) return;
  _bound = true;
  Transform& root = transform();
  btnCar = At<ui::Button>(root, "btnCar");
  imgCar = At<ui::Image>(root, "btnCar/imgCar");
  imgLock = ObjectAt(root, "btnCar/imgLock");
  pnlSldList = ObjectAt(root, "btnCar/pnlSldList");
  sldExp = At<ui::Slider>(root, "btnCar/pnlSldList/sldExp");
  for (int k = 0; k < 4; ++k) sldStats[k] = At<ui::Slider>(root, std::string("btnCar/pnlSldList/") + kStatSliders[k]);
  imgUse = ObjectAt(root, "btnCar/imgUse");
  imgGold = ObjectAt(root, "btnCar/imgGold");
  lblGold = At<ui::Text>(root, "btnCar/imgGold/lblGold");
  btnBuy = At<ui::Button>(root, "btnCar/btnBuy");
  btnBuy_Ad = At<ui::Button>(root, "btnCar/btnBuy_Ad");
  btnBuy_Stage = At<ui::Button>(root, "btnCar/btnBuy_Stage");
  lblBuy_Stage = At<ui::Text>(root, "btnCar/btnBuy_Stage/lblBuy_Stage");
  btnUpgrade = At<ui::Button>(root, "btnCar/btnUpgrade");
  imgMedal = At<ui::Image>(root, "btnCar/imgMedal");
  ptcMedal = ObjectAt(root, "btnCar/imgMedal/ptcMedal");
  // The listeners hold a handle instead of this, so a press after the card is gone does nothing.
  Handle<ScrollItem_Car> self(this);
  auto wire = [self](ui::Button* button, auto handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, handler] {
      if (ScrollItem_Car* item = self.Get()) handler(*item);
    });
  };
  wire(btnCar.Get(), [](ScrollItem_Car& item) { item.OnClickCar(); });
  // The four shop buttons share OpenShop; each passes itself along, so the press animation plays
  // on the right one.
  for (ui::Button* shop : {btnBuy.Get(), btnBuy_Ad.Get(), btnBuy_Stage.Get(), btnUpgrade.Get()}) {
    Handle<ui::Button> pressed(shop);
    wire(shop, [pressed](ScrollItem_Car& item) { item.OpenShop(pressed.Get()); });
  }
}

void ScrollItem_Car::Refresh() {
  Bind();
  const int c = _index;
  MainManager* main = MainManager::Instance();
  if (main->GetHaveACar(c))
    ShowOwned(c);
  else
    ShowForSale(c);
  // The picture name below indexes playerCarList, so an index outside it must stop here.
  if (c < 0 || c >= static_cast<int>(MetaInfo::playerCarList.size())) return;
  if (ui::Button* card = btnCar.Get())
    if (auto* face = card->gameObject().GetComponent<ui::Image>())
      face->SetSprite(
          ui::Sprite::Load(std::string(kResult) + "result_car_info_" + (main->GetHaveACar(c) ? "owned" : "buy")));
  if (ui::Image* car = imgCar.Get())
    car->SetSprite(ui::Sprite::Load(std::string(kResult) + "result/result_" + MetaInfo::playerCarList[c] + "_on"));
  // Both labels take the same number, since ShowForSale turns on at most the one whose parent fits
  // the open type.
  const std::string openValue = std::to_string(main->GetCarOpenValue(c));
  if (ui::Text* gold = lblGold.Get()) gold->SetText(openValue);
  if (ui::Text* stages = lblBuy_Stage.Get()) stages->SetText(openValue);
}

// Switches the same widgets as ShowForSale, on or off, so nothing remains from the other state
// when a car has just been bought or the card gets another index.
void ScrollItem_Car::ShowOwned(int c) {
  MainManager* main = MainManager::Instance();
  Shown(pnlSldList, true);
  Shown(imgUse, c == main->GetCarIndex());
  for (const Handle<GameObject>& hidden : {imgLock, imgGold}) Shown(hidden, false);
  for (const Handle<ui::Button>& hidden : {btnBuy, btnBuy_Ad, btnBuy_Stage}) Shown(hidden, false);
  const std::vector<Vec4>& upgrades = main->GetUserInfo().carUpgradeList;
  // All four upgrade values must equal 9 to hide the button; (9, 9, 9, 8) keeps it. A car beyond
  // the end of the list counts as not topped.
  const bool topped = c < static_cast<int>(upgrades.size()) && upgrades[c] == Vec4(kTopUpgrade);
  Shown(btnUpgrade, !topped);
  ShowLevel(main->GetLevel(c));
  // A stat of 57.8 is cut to 57 and sets the gauge to 0.57.
  for (int k = 0; k < 4; ++k)
    if (ui::Slider* gauge = sldStats[k].Get())
      gauge->SetValueWithoutNotify(std::floor(main->GetCarStatus(c, k, true, false, -1)) / 100.f);
}

// Open type 2 offers the gold purchase, 3 the advertisement and 1 the stage button; another type
// leaves all three hidden.
void ScrollItem_Car::ShowForSale(int c) {
  const int openType = MainManager::Instance()->GetCarOpenType(c);
  Shown(pnlSldList, false);
  Shown(imgUse, false);
  Shown(btnUpgrade, false);
  Shown(imgMedal, false);
  Shown(imgLock, true);
  Shown(imgGold, openType == 2);
  Shown(btnBuy, openType == 2);
  Shown(btnBuy_Ad, openType == 3);
  Shown(btnBuy_Stage, openType == 1);
}

void ScrollItem_Car::ShowLevel(float level) {
  if (ui::Slider* bar = sldExp.Get()) {
    // From level 1 on the minimum lies below 0, so a bar at value 0 just after a level is reached
    // is not at its empty end.
    bar->SetMinValue(BarMin(level));
    bar->SetValueWithoutNotify(BarValue(level));
  }
  const std::string medal = MedalImage(static_cast<int>(std::floor(level)));
  Shown(imgMedal, !medal.empty());
  if (ui::Image* image = imgMedal.Get(); image && !medal.empty()) image->SetSprite(ui::Sprite::Load(medal));
}

void ScrollItem_Car::SetAnimation(float prevLevel) {
  Bind();
  // Goes back to the old level first, as a Refresh may have drawn the present one already.
  ShowLevel(prevLevel);
  RunStep(LevelSteps(prevLevel, MainManager::Instance()->GetLevel(_index)), 0);
}

void ScrollItem_Car::RunStep(std::vector<std::pair<float, float>> steps, size_t at) {
  if (at >= steps.size()) return;
  const auto [from, to] = steps[at];
  // The tween's getter and setter both outlive this call, so they share the value on the heap.
  auto value = std::make_shared<float>(from);
  Handle<ScrollItem_Car> self(this);
  // True for each step but the last, as LevelSteps ends those just below a whole level.
  const bool levelReached = at + 1 < steps.size();
  Tween::To<float>([value] { return *value; },
                   [value, self](const float& v) {
                     *value = v;
                     // The tween runs in levels and BarValue turns them into bar positions, so 1.6
                     // is drawn at 0.6.
                     if (ScrollItem_Car* item = self.Get())
                       if (ui::Slider* bar = item->sldExp.Get()) bar->SetValueWithoutNotify(BarValue(v));
                   },
                   to, kStepSeconds)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([self, steps, at, levelReached] {
        ScrollItem_Car* item = self.Get();
        if (!item || !levelReached) return;
        // The next step starts at the whole level just reached: after (0.5, 0.99) this shows level
        // 1, with an empty bar and the bronze medal. It precedes the burst so that the new medal
        // is the one that jumps.
        item->ShowLevel(steps[at + 1].first);
        item->BurstMedal();
        item->RunStep(steps, at + 1);
      });
}

void ScrollItem_Car::BurstMedal() {
  ui::Image* medal = imgMedal.Get();
  if (!medal) return;
  if (GameObject* holder = ptcMedal.Get())
    UIManager::Instance()->SetParticle(&holder->transform(), "Particle_UI_Medal_Hit");
  MyUtils::PlayClickSound("Sounds/SFX/GS8");
  // Half a second up to 1.3 and half a second back take as long as one fill step, and the next
  // fill runs meanwhile.
  Sequence punch = Tween::NewSequence();
  punch.Append(Tween::Scale(medal->transform(), Vec3(kMedalScale, kMedalScale, 1), kMedalSeconds))
      .Append(Tween::Scale(medal->transform(), Vec3(1), kMedalSeconds));
  punch.SetUpdate(true);
}

void ScrollItem_Car::OnClickCar() {
  if (_index == kNoIndex) return;
  if (ui::Button* card = btnCar.Get()) MyUtils::PlayClickAction(&card->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  MainManager* main = MainManager::Instance();
  // The feedback has already played, so a car that is not owned or is already current answers the
  // press but changes nothing.
  if (!main->GetHaveACar(_index) || _index == main->GetCarIndex()) return;
  main->SetCarIndex(_index);
  // The whole list is refreshed because the in-use mark must also leave the previous car's card.
  if (auto* list = gameObject().GetComponentInParent<ScrollList_Car>()) list->RefreshItems();
}

void ScrollItem_Car::OpenShop(ui::Button* pressed) {
  if (_index == kNoIndex) return;
  if (pressed) MyUtils::PlayClickAction(&pressed->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  // The callback runs later, so it holds the list by handle and looks the result view up at that
  // time; either may be gone.
  Handle<ScrollList_Car> list(gameObject().GetComponentInParent<ScrollList_Car>());
  Options options;
  options.Set("isItem", true)
      .Set("garageIndex", _index)
      .Set("exit", LambdaFunc([list] {
             if (GameResultPopup* result = UIManager::Instance()->GetView<GameResultPopup>())
               result->Refresh_Gold(MainManager::Instance()->GetUserGold(), true);
             if (ScrollList_Car* cars = list.Get()) cars->RefreshItems();
           }));
  UIManager::Instance()->Show(ShopPopup::GetViewName(), options);
}

}  // namespace holm
