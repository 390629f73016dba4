/*
 * Stops game time on the player's contact and opens the popup with the page number and a callback
 * that restores time. The callback covers the normal close, and the check after Show covers a
 * popup that never opened.
 */
#include "game/world/NoticePopupGenerateObject.h"

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ui/UIManager.h"
#include "game/world/RulePlayerContact.h"
#include "game/world/RunReports.h"

namespace holm {

void NoticePopupGenerateObject::OnTriggerEnter(Collider& other) {
  if (_isOpened || !RulePlayerContact::IsPlayer(other)) return;
  const RunReports* reports = RunReports::Find();
  // Returns before the flag is set, so a contact outside the playing phase does not use up the
  // trigger.
  if (!reports || reports->GetGamePhase() != GamePhase::GP_PLAYING) return;
  _isOpened = true;
  Time::SetTimeScale(0);
  Options options;
  options.Set("stageNum", static_cast<int>(noticePopupKind));
  options.Set("exit", LambdaFunc([] { Time::SetTimeScale(1); }));
  UIManager* ui = UIManager::Instance();
  // Without a popup to close it, nothing would start the game again.
  if (!ui->Show(kPopupName, options) && !ui->IsTopView(kPopupName)) {
    Log::Warn("NoticePopupGenerateObject: the help popup could not be opened");
    Time::SetTimeScale(1);
  }
  Destroy(gameObject());
}

}  // namespace holm
