#pragma once
// A trigger that opens a help popup when the player's car passes while the run is playing: the game
// stands still until the popup is gone, and the trigger is used up.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/NoticePopupKind.h"

namespace holm {

class NoticePopupGenerateObject : public Behaviour {
 public:
  static constexpr const char* kPopupName = "NoticePopup";

  static void Describe(ComponentTypeBuilder<NoticePopupGenerateObject>& t) {
    t.Field("noticePopupKind", &NoticePopupGenerateObject::noticePopupKind);
  }

  void OnTriggerEnter(Collider& other) override;

  NoticePopupKind noticePopupKind = NoticePopupKind::NoticePopup_3;

 private:
  // The car's several colliders may all enter before the trigger is gone at the end of the frame.
  bool _isOpened = false;
};

}  // namespace holm
