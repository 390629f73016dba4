#pragma once
// A road-side notice: the player passing it flashes its sign on the HUD once, then it is gone.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/NoticeKind.h"

namespace holm {

class NoticeObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<NoticeObject>& t) { t.Field("noticeKind", &NoticeObject::noticeKind); }

  void OnTriggerEnter(Collider& other) override;

  NoticeKind noticeKind = NoticeKind::Notice_Left;

 private:
  // The car's several colliders may all enter before the notice is gone at the end of the frame.
  bool _isShown = false;
};

}  // namespace holm
