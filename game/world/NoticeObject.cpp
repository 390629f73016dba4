/*
 * Turns the first player contact into one report carrying noticeKind, then destroys the object;
 * without RunReports only the report is skipped.
 */
#include "game/world/NoticeObject.h"

#include "engine/scene/GameObject.h"
#include "game/world/RulePlayerContact.h"
#include "game/world/RunReports.h"

namespace holm {

void NoticeObject::OnTriggerEnter(Collider& other) {
  if (_isShown || !RulePlayerContact::IsPlayer(other)) return;
  _isShown = true;
  if (RunReports* reports = RunReports::Find()) reports->RefreshNotice(noticeKind, 0, false, false);
  Destroy(gameObject());
}

}  // namespace holm
