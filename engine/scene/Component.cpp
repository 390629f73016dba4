/*
 * Answers component queries through the owning object, and tells the world when a Behaviour's
 * enabled flag changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace holm {

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name; }

bool Component::isActiveAndEnabled() const {
  return _gameObject && _gameObject->activeInHierarchy() && enabledSelf() && !_destroyed;
}

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again does not reach the world.
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_gameObject) World::Current().SyncComponent(*this);
}

}  // namespace holm
