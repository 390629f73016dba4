#pragma once
// The handle of a value tween (a property, a transform's move, turn or scale, a colour or alpha).
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenBuilder.h"

namespace holm {

class Tweener : public TweenBuilder<Tweener> {
 public:
  Tweener() = default;
  explicit Tweener(const std::shared_ptr<PropertyTween>& tween) : TweenBuilder(tween) {}

  // The end value is added to the start value. Only before the tween starts.
  Tweener& SetRelative(bool relative = true);
  // Plays from the given value to the current one, which is shown at once. Only before it starts.
  Tweener& From(bool relative = false);

 private:
  PropertyTween* property() const { return static_cast<PropertyTween*>(node().get()); }
};

}  // namespace holm
