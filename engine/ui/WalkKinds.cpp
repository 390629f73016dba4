/*
 * Looks up each component at the walk's cursor: a matching id returns the remembered kind, and
 * anything else is worked out by type and stored in that slot.
 */
#include "engine/ui/WalkKinds.h"

#include <typeinfo>

#include "engine/ui/CanvasElement.h"
#include "engine/ui/RectTransform.h"

namespace holm::ui {

WalkKinds::Kind WalkKinds::Of(Component& component) {
  const uint64_t id = component.instanceId();
  if (_next < _seen.size() && _seen[_next].id == id) return _seen[_next++].kind;
  // The typeid test takes RectTransform itself but no class derived from it, while the
  // dynamic_cast also accepts derived elements.
  const Kind kind{typeid(component) == typeid(RectTransform) ? static_cast<RectTransform*>(&component) : nullptr,
                  dynamic_cast<CanvasElement*>(&component)};
  if (_next < _seen.size())
    _seen[_next] = {id, kind};
  else
    _seen.push_back({id, kind});
  ++_next;
  return kind;
}

}  // namespace holm::ui
