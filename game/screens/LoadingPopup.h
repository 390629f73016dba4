#pragma once
// The plain cover shown while a scene loads or a stage is built; whoever shows it hides it.
#include <string>

#include "engine/scene/GameObject.h"
#include "game/ui/ViewBase.h"

namespace holm {

class LoadingPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "LoadingPopup"; }

  void SetChild() override;

  Handle<GameObject> imgBg;
};

}  // namespace holm
