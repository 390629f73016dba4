#pragma once
// The medium-rectangle house ad inside a dialog: a picture of the game's own, no countdown. It
// stays off the view stack, so the dialog it sits in keeps the back key.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/ViewBase.h"

namespace holm {

class HouseAdMiddle : public ViewBase {
 public:
  static std::string GetViewName() { return "HouseAdMiddle"; }
  static void Describe(ComponentTypeBuilder<HouseAdMiddle>& t) { ViewBase::Describe(t); }

  void Start() override;

  Handle<ui::Image> imgPicture;
};

}  // namespace holm
