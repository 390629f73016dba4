#pragma once
// Decodes an entry's Option values onto the placed object's components. The components are looked
// at in one fixed order, whatever order the template lists them in; each one present takes its next
// values. What is left over edits the way points of the object's path.
#include <string>
#include <vector>

#include "game/stage/DescriptionProblems.h"

namespace holm {

class GameObject;

struct OptionContext {
  DescriptionProblems& problems;
  // The entry, for log lines ("InGameObject[3]").
  std::string where;
  // Given to path generators that have no road root yet.
  GameObject* roadRoot = nullptr;
};

class OptionLayout {
 public:
  // A component whose values run short keeps its defaults, and so do the ones after it (logged once).
  // Way-point edits with an index outside the list are skipped, each logged.
  static void Apply(GameObject& object, const std::vector<int>& option, const OptionContext& context);
};

}  // namespace holm
