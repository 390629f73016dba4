#include "game/world/TutorialTargetObject.h"

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

void TutorialTargetObject::OnTriggerEnter(Collider& other) {
  if (_isStarted || !RulePlayerContact::IsPlayer(other)) return;
  _isStarted = true;
  Routines::Start(*this, Flash());
}

Routine TutorialTargetObject::Flash() {
  co_await FreezeWithArrow(true);
  co_await FreezeWithArrow(false);
  co_await FreezeWithArrow(true);
  Time::SetTimeScale(1);
  Destroy(gameObject());
}

Routine TutorialTargetObject::FreezeWithArrow(bool isShown) {
  Time::SetTimeScale(1);
  if (GameObject* shown = arrow.Get()) shown->SetActive(isShown);
  co_await NextFrame();
  Time::SetTimeScale(0);
  co_await WaitForSecondsRealtime(kFreezeSeconds);
}

}  // namespace holm
