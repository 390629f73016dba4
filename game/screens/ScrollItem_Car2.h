#pragma once
// One car of the shop's list: its small picture, a lock while not owned, the in-use mark on the
// current car, and a larger size for the car the shop shows. Pressing it shows that car.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/ScrollItem.h"

namespace holm {

class ScrollItem_Car2 : public ScrollItem {
 public:
  static constexpr float kShownScale = 1.2f;

  static void Describe(ComponentTypeBuilder<ScrollItem_Car2>&) {}

  void Refresh() override;
  void OnClickCar();

 private:
  void Bind();
  // The shop's shown car, or the current car when no shop is open.
  static int ShownCar();

  bool _bound = false;
  Handle<ui::Button> btnCar;
  Handle<ui::Image> imgCar;
  Handle<GameObject> imgLock, imgUse;
};

}  // namespace holm
