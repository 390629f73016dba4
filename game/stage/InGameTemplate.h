#pragma once
// Stage templates live under "Prefabs/InGame/"; stage entries are written against "Prefabs/Ingame/".
// The store is case-sensitive, so both spellings are tried: the one asked for first, then the other.
#include <memory>
#include <string>

#include "engine/template/Template.h"

namespace holm {

class InGameTemplate {
 public:
  // Null, quietly, when neither spelling has the template.
  static std::shared_ptr<Template> Load(const std::string& path);
};

}  // namespace holm
