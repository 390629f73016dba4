#pragma once
// Places the entries of one list of a stage description under their group, each as a copy of its
// template with the entry's placement and options.
#include <string>
#include <vector>

#include "game/stage/DescriptionProblems.h"
#include "game/stage/GSE_SubClass.h"

namespace holm {

class GameObject;
class Transform;

class EntryPlacer {
 public:
  EntryPlacer(DescriptionProblems& problems, GameObject* roadRoot) : _problems(problems), _roadRoot(roadRoot) {}

  // In list order; the first entry whose template is missing ends the list (logged).
  // `listName` is the description's key, `groupName` the group and template folder ("Object").
  void PlaceList(const std::vector<GSE_SubClass>& entries, Transform& group, const std::string& groupName,
                 const std::string& listName);

 private:
  // False when the entry's template is missing.
  bool PlaceEntry(const GSE_SubClass& entry, Transform& group, const std::string& groupName, const std::string& where);
  // Each value / 10; only whole triples of the array apply.
  static void ApplyPlacement(Transform& placed, const std::vector<int>& values);

  DescriptionProblems& _problems;
  GameObject* _roadRoot;
};

}  // namespace holm
