#pragma once
// The local game service's own screen: the achievements with their state, or the leaderboards with
// the player's best score. The back key and the close button close it.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GameServicePopup : public ViewBase {
 public:
  static std::string GetViewName() { return "GameServicePopup"; }
  static void Describe(ComponentTypeBuilder<GameServicePopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // Option: "leaderboards" (bool; false shows the achievements).
  void Initialize(const Options& options) override;
  void BackKeyAction() override;

  Handle<ui::Text> lblTitle, lblList;
  Handle<ui::Button> btnClose;

  // The lines the list shows.
  static std::string AchievementLines();
  static std::string LeaderboardLines();
};

}  // namespace holm
