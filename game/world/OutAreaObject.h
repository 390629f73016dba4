#pragma once
// A marker without behaviour: the object it sits on is found by its other components.
#include "engine/scene/Component.h"

namespace holm {

class OutAreaObject : public Behaviour {};

}  // namespace holm
