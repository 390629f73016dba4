#include "game/stage/MissionArrowChain.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace holm {

namespace {

bool IsArrow(const Transform& child) {
  const std::string& name = child.gameObject().name;
  return name.substr(0, name.find(' ')) == MissionArrowChain::kArrowName;
}

}  // namespace

void MissionArrowChain::Group(Transform& missionObject) {
  // Moves only take children already visited or the current one, so walking a copy of the list
  // visits every original child exactly once.
  const std::vector<Transform*> children = missionObject.children();
  Transform* head = nullptr;
  Transform* tail = nullptr;
  for (Transform* child : children) {
    if (IsArrow(*child)) {
      if (!head) {
        child->gameObject().SetActive(true);
        head = tail = child;
      } else {
        child->SetParent(tail, true);
        child->gameObject().SetActive(false);
        tail = child;
      }
    } else if (head) {
      head->SetParent(child, true);
      head = tail = nullptr;
    }
  }
}

}  // namespace holm
