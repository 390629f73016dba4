#pragma once
// The help banner a notice trigger opens: an icon and a line about the rule the stage brings in,
// faded in over a dark backdrop, held, faded out. It runs on real time, since whoever opens it
// stops the game until its "exit" callback.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TextList.h"
#include "game/ui/ViewBase.h"

namespace holm {

class NoticePopup : public ViewBase {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHoldSeconds = 2.0f;
  static constexpr float kBackdropAlpha = 0.5f;

  struct Notice {
    int kind;
    TextList text;
    const char* icon;
  };
  // The notice of a kind, or null for a kind no trigger has.
  static const Notice* FindNotice(int kind);

  static std::string GetViewName() { return "NoticePopup"; }

  void SetChild() override;
  // Options: "stageNum" (int, the notice kind), "exit" (called once the banner is gone).
  void Initialize(const Options& options) override;

  Handle<ui::Image> imgBg, imgIcon;
  Handle<ui::Text> lblMessage;

 private:
  void Fill(const Notice& notice);
  void Play();
  void FadeAll(float at, float backdropAlpha, float alpha);
  // Finish, unless the view is gone by then.
  LambdaFunc FinishCallback();
  // Hides the banner (kept for reuse) and hands control back to whoever opened it.
  void Finish();

  LambdaFunc _exit;
  Sequence _sequence;
};

}  // namespace holm
