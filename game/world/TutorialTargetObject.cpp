/*
 * Alternates zero and normal time scale from a coroutine; _isStarted keeps a second contact from
 * launching it again, and _isFreezing tells OnDisable whether time still has to be restored.
 */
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
  Freeze(false);
  Destroy(gameObject());
}

Routine TutorialTargetObject::FreezeWithArrow(bool isShown) {
  Freeze(false);
  if (GameObject* shown = arrow.Get()) shown->SetActive(isShown);
  // One frame runs at normal speed here, so the game moves on a little between two stops.
  co_await NextFrame();
  Freeze(true);
  // A wait in game time would never end at scale 0.
  co_await WaitForSecondsRealtime(kFreezeSeconds);
}

void TutorialTargetObject::Freeze(bool isFrozen) {
  Time::SetTimeScale(isFrozen ? 0 : 1);
  _isFreezing = isFrozen;
}

void TutorialTargetObject::OnDisable() {
  // Its routine ends with it, and nothing else would start the game again.
  if (_isFreezing) Freeze(false);
}

}  // namespace holm
