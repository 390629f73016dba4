/*
 * Shows one stat's icon, title and text in a small popup that grows out of the button that opened
 * it. Initialize binds the children, starts the arrival animation from the position in the options
 * and then fills in the entry picked by index. The lock taken in Arrive keeps OnClickNo from
 * closing the popup until the fade is done.
 */
#include "game/screens/StatusInfoPopup.h"

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/screens/ScreenText.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// The order matches the shop's upgrade rows, whose row number arrives as the index option.
constexpr std::array<StatusInfoPopup::Stat, 4> kStats{{
    {"Sprites_2/00_main/shop/popup/shop_popup_icon_speed", TextList::STATUS_TITLE1, TextList::STATUS_TEXT1},
    {"Sprites_2/00_main/shop/popup/shop_popup_icon_accel", TextList::STATUS_TITLE2, TextList::STATUS_TEXT2},
    {"Sprites_2/00_main/shop/popup/shop_popup_icon_break", TextList::STATUS_TITLE3, TextList::STATUS_TEXT3},
    {"Sprites_2/00_main/shop/popup/shop_popup_icon_tire", TextList::STATUS_TITLE4, TextList::STATUS_TEXT4},
}};

}  // namespace

const StatusInfoPopup::Stat& StatusInfoPopup::StatOf(int index) {
  // An index outside 0 to 3 falls back to the first entry, so 4 or -1 shows the speed icon.
  return kStats[index >= 0 && index < static_cast<int>(kStats.size()) ? index : 0];
}

void StatusInfoPopup::SetChild() {
  Transform& root = transform();
  group = root.gameObject().GetComponent<ui::CanvasGroup>();
  if (Transform* popup = root.Find("imgPopup")) imgPopup = &popup->gameObject();
  imgIcon = FindChildComponent<ui::Image>(&root, "imgPopup/imgIcon");
  lblTitle = FindChildComponent<ui::Text>(&root, "imgPopup/lblTitle");
  lblText = FindChildComponent<ui::Text>(&root, "imgPopup/lblText");
  btnNo = FindChildComponent<ui::Button>(&root, "imgPopup/btnNo");
  if (ui::Button* no = btnNo.Get()) {
    Handle<StatusInfoPopup> self(this);
    // SetChild runs on each Initialize; without clearing, a second opening would close and call
    // back twice.
    no->onClick.RemoveAllListeners();
    no->onClick.AddListener([self] {
      if (StatusInfoPopup* popup = self.Get()) popup->OnClickNo();
    });
  }
}

void StatusInfoPopup::Initialize(const Options& options) {
  SetChild();
  if (options.Has("no")) _no = options.Get<LambdaFunc>("no", [] {});
  Arrive(Vec3(options.Get<float>("btnObjectX", 0), options.Get<float>("btnObjectY", 0), 0));
  const Stat& stat = StatOf(options.Get<int>("index", 0));
  if (ui::Image* icon = imgIcon.Get()) icon->SetSprite(ui::Sprite::Load(stat.icon));
  if (ui::Text* title = lblTitle.Get()) title->SetText(ScreenText::Get(stat.title));
  if (ui::Text* text = lblText.Get()) text->SetText(ScreenText::Get(stat.text));
}

void StatusInfoPopup::Arrive(const Vec3& from) {
  ui::CanvasGroup* fade = group.Get();
  // Leaves a fade already under way alone. The lock is taken only past this point, where a tween
  // is sure to be started that releases it on completion.
  if (!fade || Tween::IsTweening(fade)) return;
  SetLockButton(true);
  fade->alpha = 0;
  Handle<ui::CanvasGroup> faded(fade);
  Handle<StatusInfoPopup> self(this);
  // If the group is gone the getter answers 1, the end value, and the setter does nothing.
  Tween::To<float>([faded] { return faded ? faded->alpha : 1.f; },
                   [faded](const float& a) {
                     if (ui::CanvasGroup* g = faded.Get()) g->alpha = a;
                   },
                   1.f, kAnimationSeconds)
      .SetUpdate(true)
      .SetTarget(fade)
      .OnComplete([self] {
        if (StatusInfoPopup* popup = self.Get()) popup->SetLockButton(false);
      });
  GameObject* popup = imgPopup.Get();
  // Without the panel only the fade runs, and it still frees the lock.
  if (!popup) return;
  Transform& t = popup->transform();
  // The start is a world position taken from the button, while the move ends at a local position
  // within the popup.
  t.SetPosition(from);
  t.SetLocalScale(Vec3(kStartScale, kStartScale, 1));
  Tween::LocalMove(t, kPanelPosition, kAnimationSeconds).SetUpdate(true);
  Tween::Scale(t, Vec3(1), kAnimationSeconds).SetUpdate(true);
}

void StatusInfoPopup::OnClickNo() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  if (ui::Button* no = btnNo.Get()) MyUtils::PlayClickAction(&no->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  UIManager::Instance()->Hide(GetViewName());
  // The callback runs after the view is hidden, from a copy that stays alive if _no is replaced
  // meanwhile.
  LambdaFunc no = _no;
  if (no) no();
}

// Takes the same path as the button, so the back key also waits for the arrival to finish.
void StatusInfoPopup::BackKeyAction() { OnClickNo(); }

}  // namespace holm
