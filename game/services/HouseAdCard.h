#pragma once
// The full-screen house ad: one of the game's own pictures, the seconds left, and a close button
// that appears when the card may be closed (at once on a rewarded card, which then pays nothing;
// after the countdown on an interstitial). The back key is the close button.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/HouseAdProvider.h"
#include "game/ui/ViewBase.h"

namespace holm {

class HouseAdCard : public ViewBase {
 public:
  static std::string GetViewName() { return "HouseAdCard"; }
  static void Describe(ComponentTypeBuilder<HouseAdCard>& t) { ViewBase::Describe(t); }
  // The card pictures, one drawn at random for each show.
  static const char* Picture(int index);
  static constexpr int kPictureCount = 3;

  void SetChild() override;
  // Option: "kind" (int, a HouseAdProvider::Kind).
  void Initialize(const Options& options) override;
  void BackKeyAction() override { OnClickClose(); }
  void Update() override;

  Handle<ui::Image> imgPicture;
  Handle<ui::Text> lblCount;
  Handle<ui::Button> btnClose;

 private:
  void OnClickClose();

  HouseAdProvider::Kind _kind = HouseAdProvider::Kind::FULL;
};

}  // namespace holm
