#pragma once
// The terms screen Korean players see before their first drive: two terms to accept, each with a
// link to its full text. Once both are ticked the app moves on and the answer is kept.
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/ScenePaths.h"

namespace holm {

class AgreeScene : public Behaviour {
 public:
  static constexpr float kCheckInterval = 1.f;
  static constexpr const char* kTermsOfUseLink = "links.termsOfUse";
  static constexpr const char* kPrivacyLink = "links.privacy";
  static const char* GetScenePath() { return ScenePaths::AgreeScene; }

  void Start() override;
  // The back key quits unless both terms are ticked.
  void Update() override;

  void OnClickAgreeUse();
  void OnClickAgreeInfo();
  void OnClickViewUse();
  void OnClickViewInfo();

  bool _agreeUse = false;
  bool _agreeInfo = false;
  Handle<GameObject> _imgAgreeUse, _imgAgreeInfo;
  Handle<ui::Button> btnAgreeUse, btnAgreeInfo, btnViewUse, btnViewInfo;

 private:
  void Flip(bool& flag, const Handle<GameObject>& tick, const Handle<ui::Button>& button);
  bool BothAgreed() const { return _agreeUse && _agreeInfo; }
  void RestartCheck();
  RoutineHandle _check;
};

}  // namespace holm
