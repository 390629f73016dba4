/*
 * Loads a template by the path asked for and, if that finds nothing, swaps the folder prefix for
 * its other spelling and tries once more.
 */
#include "game/stage/InGameTemplate.h"

#include <string_view>

namespace holm {

namespace {

constexpr std::string_view kEntrySpelling = "Prefabs/Ingame/";
constexpr std::string_view kFolderSpelling = "Prefabs/InGame/";

}  // namespace

std::shared_ptr<Template> InGameTemplate::Load(const std::string& path) {
  if (auto found = Template::Load(path)) return found;
  const std::string_view view(path);
  if (view.starts_with(kEntrySpelling))
    return Template::Load(std::string(kFolderSpelling) + path.substr(kEntrySpelling.size()));
  if (view.starts_with(kFolderSpelling))
    return Template::Load(std::string(kEntrySpelling) + path.substr(kFolderSpelling.size()));
  // A path under neither folder gets no second try.
  return nullptr;
}

}  // namespace holm
