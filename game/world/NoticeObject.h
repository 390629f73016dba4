#pragma once
// A road-side notice that shows a sign when the player passes. Its trigger arrives with the
// world-object behaviour; for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/NoticeKind.h"

namespace holm {

class NoticeObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<NoticeObject>& t) { t.Field("noticeKind", &NoticeObject::noticeKind); }

  NoticeKind noticeKind = NoticeKind::Notice_Left;
};

}  // namespace holm
