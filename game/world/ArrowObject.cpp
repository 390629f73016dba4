/*
 * Passes the player along a chain of nested arrows: the first touch activates the next arrow,
 * moves it out from under this one, then destroys this one.
 */
#include "game/world/ArrowObject.h"

#include "engine/scene/GameObject.h"
#include "game/shell/AudioManager.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

void ArrowObject::OnTriggerEnter(Collider& other) {
  if (_isPassed || !RulePlayerContact::IsPlayer(other)) return;
  _isPassed = true;
  if (Transform* next = NextArrow()) {
    next->gameObject().SetActive(true);
    // Must precede Destroy, which would take the next arrow along as a child.
    next->SetParent(transform().parent(), true);
  }
  AudioManager::Instance()->PlaySFX("Sounds/SFX/GS8");
  Destroy(gameObject());
}

Transform* ArrowObject::NextArrow() const {
  for (Transform* child : transform().children()) {
    const std::string& name = child->gameObject().name;
    if (name.substr(0, name.find(' ')) == kArrowName) return child;
  }
  return nullptr;
}

}  // namespace holm
