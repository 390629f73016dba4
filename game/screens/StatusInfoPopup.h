#pragma once
// A small panel that explains one stat of the garage. It grows out of the pressed info button
// and fades in; its buttons wait until it has arrived.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/TextList.h"
#include "game/ui/ViewBase.h"

namespace holm {

class StatusInfoPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "StatusInfoPopup"; }
  static constexpr float kAnimationSeconds = 0.5f;
  static constexpr float kStartScale = 0.1f;
  static constexpr Vec3 kPanelPosition{300, 90, 0};

  struct Stat {
    const char* icon;
    TextList title, text;
  };
  // Stat 0 to 3; anything else shows stat 0.
  static const Stat& StatOf(int index);

  static void Describe(ComponentTypeBuilder<StatusInfoPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // "index": the stat; "btnObjectX", "btnObjectY": where the pressed button is (world); "no".
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void OnClickNo();

  Handle<ui::CanvasGroup> group;
  Handle<GameObject> imgPopup;
  Handle<ui::Image> imgIcon;
  Handle<ui::Text> lblTitle, lblText;
  Handle<ui::Button> btnNo;

 private:
  void Arrive(const Vec3& from);
  LambdaFunc _no = [] {};
};

}  // namespace holm
