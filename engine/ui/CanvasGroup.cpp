/*
 * Combines group settings down the object tree. The canvas walk applies one group at a time
 * through Visit, while Resolve computes the same kind of state for a single object by climbing its
 * ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace holm::ui {

void CanvasGroup::Describe(ComponentTypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

GroupState CanvasGroup::Apply(const GroupState& inherited) const {
  // Inherited alpha 0.5 with a group alpha of 0.4 gives 0.2; a group alpha of 3 counts as 1.
  const GroupState base = ignoreParentGroups ? GroupState{} : inherited;
  return {base.alpha * std::clamp(alpha, 0.f, 1.f), base.interactable && interactable,
          base.blocksRaycasts && blocksRaycasts};
}

GroupState CanvasGroup::Resolve(const GameObject& object) {
  // Nearest groups first, up to the first that ignores its parents; applied back top-down.
  std::vector<const CanvasGroup*> groups;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      // A disabled group is skipped entirely, so its ignoreParentGroups does not stop the climb
      // either.
      if (!group->enabled()) continue;
      groups.push_back(group);
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  GroupState state;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
  return state;
}

}  // namespace holm::ui
