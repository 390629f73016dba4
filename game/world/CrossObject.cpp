#include "game/world/CrossObject.h"

#include "engine/scene/GameObject.h"
#include "game/shell/AudioManager.h"
#include "game/world/RulePlayerContact.h"
#include "game/world/RunReports.h"

namespace holm {

void CrossObject::OnTriggerEnter(Collider& other) {
  if (_isCrossed || !RulePlayerContact::IsPlayer(other)) return;
  _isCrossed = true;
  Transform* unit = transform().parent();
  if (!unit) return;
  // Out of the mission group first, so the recount no longer sees it.
  if (Transform* group = unit->parent()) unit->SetParent(group->parent(), true);
  if (RunReports* reports = RunReports::Find()) reports->RefreshMission(false, true);
  AudioManager::Instance()->PlaySFX("Sounds/SFX/GS8");
  Destroy(unit->gameObject());
}

}  // namespace holm
