#pragma once
// The consent screen EU players see after the logo until they agree. While the consent server is
// still being asked, a turning indicator covers it; declining quits, so it comes again next start.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/ScenePaths.h"

namespace holm {

class GdprScene : public Behaviour {
 public:
  static constexpr float kIndicatorDegreesPerSecond = -180.f;
  static const char* GetScenePath() { return ScenePaths::GdprScene; }

  void Start() override;
  void Update() override;

  void OnClickAgree();
  void OnClickDisagree();
  void OnClickDetails();

  Handle<GameObject> _loadingPanel, _loadingIndicator;
  Handle<ui::Button> btnAgree, btnDisagree, btnDetails;

 private:
  // While the server check runs: turn the indicator; when it ends, show the choice or move on.
  void FollowCheck();
  bool _waitingForCheck = false;
};

}  // namespace holm
