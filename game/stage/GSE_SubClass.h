#pragma once
// One entry of a stage description: a template name, its placement and its per-component options.
#include <string>
#include <vector>

#include "game/data/JsonField.h"
#include "game/stage/DescriptionProblems.h"

namespace holm {

struct GSE_SubClass {
  std::string Name;
  // Position, Euler angles, scale; each value times 10.
  std::vector<int> Transform;
  std::vector<int> Option;

  // The part of Name before the first blank: the template and the placed object's name.
  std::string TemplateName() const;

  // A value of the wrong kind leaves that member at its default, with one problem reported.
  static GSE_SubClass Read(const Json& value, const std::string& where, DescriptionProblems& problems);
};

}  // namespace holm
