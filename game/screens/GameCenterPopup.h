#pragma once
// The lobby's game-service menu: achievements, leaderboards, and signing in or out. It shows the
// sign-in or the sign-out button by the player's state, and follows a change while it is open.
#include <string>

#include "engine/ui/Button.h"
#include "game/screens/GrowOutPopup.h"

namespace holm {

class GameCenterPopup : public GrowOutPopup {
 public:
  static constexpr Vec3 kOrigin{-580, 312, 0};
  static std::string GetViewName() { return "GameCenterPopup"; }
  static void Describe(ComponentTypeBuilder<GameCenterPopup>& t) { ViewBase::Describe(t); }

  GameCenterPopup() : GrowOutPopup(kOrigin) {}

  void SetChild() override;
  void Initialize(const Options& options) override;
  void Update() override;
  // Sign-in or sign-out by MainManager::signIn.
  void Refresh();

  void OnClickExit();
  void OnClickAchieve();
  void OnClickLeader();
  void OnClickSignIn();
  void OnClickSignOut();
  // Starts a two-player match; no button of the menu is bound to it.
  void OnClickMulti();

  Handle<ui::Button> btnBg, btnExit, btnAchieve, btnLeader, btnSignIn, btnSignOut;

 private:
  bool _shownSignedIn = false;
};

}  // namespace holm
