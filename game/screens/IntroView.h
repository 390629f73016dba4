#pragma once
// The logo screen: after three seconds the background turns black while the logo fades out, and
// the app moves on to the terms, consent, more-games or lobby scene.
#include <string>

#include "game/ui/ViewBase.h"

namespace holm {

class IntroView : public ViewBase {
 public:
  static constexpr float kLogoTime = 3.f;
  static constexpr float kFadeTime = 0.5f;

  void Initialize(const Options& options) override;
  // The back key does nothing here.
  void BackKeyAction() override {}

  // The scene that follows the logo.
  static std::string NextScenePath();
  void IntroEnd();
};

}  // namespace holm
