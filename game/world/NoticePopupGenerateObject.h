#pragma once
// Opens a help popup when the player passes. Its trigger arrives with the world-object behaviour;
// for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/NoticePopupKind.h"

namespace holm {

class NoticePopupGenerateObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<NoticePopupGenerateObject>& t) {
    t.Field("noticePopupKind", &NoticePopupGenerateObject::noticePopupKind);
  }

  NoticePopupKind noticePopupKind = NoticePopupKind::NoticePopup_3;
};

}  // namespace holm
