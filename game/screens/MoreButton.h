#pragma once
// One button of the more-games screen: a game's store page, the maker's page of games, or on to
// the lobby.
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

enum class MOREBUTTON_TYPE { GAME = 0, MORE = 1, START = 2 };

class MoreButton : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<MoreButton>& t) { t.Field("buttonType", &MoreButton::buttonType); }

  void Awake() override;
  void OnClick();

  // A MOREBUTTON_TYPE value.
  int buttonType = static_cast<int>(MOREBUTTON_TYPE::GAME);
  // The store id of a GAME button's game.
  std::string strPackage;
};

}  // namespace holm
