#pragma once
// The authoring side of an entry's Option values. ApplySource sets the fields of the components a
// template copy carries from an object's authoring keys; Encode writes those fields back as Option,
// component by component in the loader's fixed order, ending with the way-point edits of its path.
#include <vector>

namespace holm {

class GameObject;
class ParamReader;

class OptionEncoder {
 public:
  // `roadRoot` is "Plane"; `isMission` marks car paths of the mission group.
  static void ApplySource(GameObject& object, ParamReader& keys, GameObject& roadRoot, bool isMission);
  static std::vector<int> Encode(GameObject& object);
  // (k, x * 100, z * 100) for each anchor k of the object's path that lies more than 0.1 from the
  // generated way point k; empty without a path holder and a generator.
  static std::vector<int> WayPointEdits(GameObject& object);
};

}  // namespace holm
