#pragma once
// The lobby's options: sound switches, the driving control layout, the social, review, help and
// share links, the reward-code entry, the consent choice, full screen, the language, and the
// version and player code to quote when asking for help. It grows out of its lobby button.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/GrowOutPopup.h"
#include "game/screens/SettingSwitches.h"

namespace holm {

class GameOptionPopup : public GrowOutPopup, public SettingSwitches {
 public:
  static constexpr Vec3 kOrigin{580, 312, 0};
  static std::string GetViewName() { return "GameOptionPopup"; }
  static void Describe(ComponentTypeBuilder<GameOptionPopup>& t) { ViewBase::Describe(t); }

  GameOptionPopup() : GrowOutPopup(kOrigin) {}

  void SetChild() override;
  void Initialize(const Options& options) override;
  // Redraws every text and button state, as after a language change.
  void Refresh();

  void OnClickExit();
  void OnClickFacebook();
  void OnClickYoutube();
  void OnClickReward();
  void OnClickReview();
  void OnClickHelp();
  void OnClickShare();
  void OnClickGdpr();
  void OnClickLanguage();

  Handle<ui::Button> btnBg, btnExit, btnFacebook, btnYoutube, btnReward, btnReview, btnHelp, btnShare, btnGdpr,
      btnLanguage;
  Handle<ui::Toggle> btnFullScreen;
  Handle<ui::Text> lblVersion, lblSoundLic, lblReward, lblLanguage;

 private:
  void BindButtons(Transform& root);
};

}  // namespace holm
