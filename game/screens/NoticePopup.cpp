/*
 * Turns a notice kind into a timed banner. Initialize looks the kind up in a fixed table, fills
 * the widgets while they are still transparent and plays one sequence that fades in, holds, fades
 * out and ends in Finish. An unknown kind skips the banner but reaches Finish as well, so the
 * opener gets its "exit" call on both paths.
 */
#include "game/screens/NoticePopup.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/progress/MainManager.h"
#include "game/screens/ScreenText.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// The kinds have gaps, so FindNotice scans the rows instead of indexing them; kind 7, for example,
// gives null. A further row needs the array size raised too.
constexpr std::array<NoticePopup::Notice, 6> kNotices{{
    {3, TextList::TUTORIAL_5, "Sprites_2/01_ingame/ingame_sign_parking"},
    {4, TextList::TUTORIAL_6, "Sprites_2/01_ingame/ingame_sign_parking"},
    {5, TextList::TUTORIAL_10, "Sprites_2/01_ingame/ingame_sign_light"},
    {6, TextList::TUTORIAL_9, "Sprites_2/01_ingame/ingame_sign_speed60"},
    {16, TextList::TUTORIAL_7, "Sprites_2/01_ingame/stage_main_mission_passing"},
    {21, TextList::TUTORIAL_8, "Sprites_2/01_ingame/stage_main_mission_lane-change"},
}};

}  // namespace

const NoticePopup::Notice* NoticePopup::FindNotice(int kind) {
  for (const Notice& notice : kNotices)
    if (notice.kind == kind) return &notice;
  return nullptr;
}

void NoticePopup::SetChild() {
  imgBg = FindChildComponent<ui::Image>(&transform(), "imgBg");
  imgIcon = FindChildComponent<ui::Image>(&transform(), "imgIcon");
  lblMessage = FindChildComponent<ui::Text>(&transform(), "lblMessage");
}

void NoticePopup::Initialize(const Options& options) {
  SetChild();
  _exit = options.Get<LambdaFunc>("exit");
  // The default -1 matches no row, so a missing option is handled like an unknown kind.
  const int kind = options.Get<int>("stageNum", -1);
  const Notice* notice = FindNotice(kind);
  if (!notice) {
    // Stage data named a notice that does not exist: no empty banner, and the game must go on.
    Log::Warn("NoticePopup: no notice of kind {}", kind);
    // Not from inside Show: the stack takes the view only after this returns.
    DelayedExecutor(0, "Finish", FinishCallback());
    return;
  }
  Fill(*notice);
  Play();
}

void NoticePopup::Fill(const Notice& notice) {
  if (ui::Image* icon = imgIcon.Get()) icon->SetSprite(ui::Sprite::Load(notice.icon));
  if (ui::Text* message = lblMessage.Get()) message->SetText(ScreenText::Get(notice.text));
  // Alpha starts at 0 on each showing, so the first fade begins from nothing when the kept view is
  // used again.
  if (ui::Image* bg = imgBg.Get()) bg->SetColor(Vec4(0, 0, 0, 0));
  if (ui::Image* icon = imgIcon.Get()) icon->SetColor(Vec4(1, 1, 1, 0));
  if (ui::Text* message = lblMessage.Get()) message->SetColor(Vec4(1, 1, 1, 0));
}

void NoticePopup::Play() {
  // A sequence still running from an earlier showing would go on fading the same widgets and could
  // finish the new banner early.
  _sequence.Kill();
  _sequence = Tween::NewSequence();
  // 0.5 s of fading in and 2 s of holding put the fade-out at 2.5 s and the finish callback at 3
  // s.
  const float fadeOutAt = kFadeSeconds + kHoldSeconds;
  FadeAll(0, kBackdropAlpha, 1);
  FadeAll(fadeOutAt, 0, 0);
  // Placed by time, not appended, so the banner keeps its length even when a widget is missing.
  _sequence.InsertCallback(fadeOutAt + kFadeSeconds, FinishCallback());
  _sequence.SetUpdate(true);
}

void NoticePopup::FadeAll(float at, float backdropAlpha, float alpha) {
  if (ui::Image* bg = imgBg.Get()) _sequence.Insert(at, Tween::Fade(*bg, backdropAlpha, kFadeSeconds));
  if (ui::Image* icon = imgIcon.Get()) _sequence.Insert(at, Tween::Fade(*icon, alpha, kFadeSeconds));
  if (ui::Text* message = lblMessage.Get()) _sequence.Insert(at, Tween::Fade(*message, alpha, kFadeSeconds));
}

LambdaFunc NoticePopup::FinishCallback() {
  Handle<NoticePopup> alive(this);
  return [alive] {
    if (NoticePopup* popup = alive.Get()) popup->Finish();
  };
}

void NoticePopup::Finish() {
  // Taken out before the call, so a second Finish has nothing to run, and an exit that opens this
  // banner again can store a new callback without losing it.
  LambdaFunc exit = std::move(_exit);
  _exit = nullptr;
  UIManager::Instance()->Hide(GetViewName());
  if (exit) exit();
}

}  // namespace holm
