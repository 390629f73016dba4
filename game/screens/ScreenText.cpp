#include "game/screens/ScreenText.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/TextManager.h"
#include "game/progress/MainManager.h"

namespace holm {

std::string ScreenText::Get(TextList entry) {
  TextManager texts(
      [](const std::string& path) { return ResourceStore::Get().ReadText(path).value_or(std::string()); },
      [] { return MainManager::HasInstance() ? static_cast<int>(MainManager::Instance()->language) : 0; });
  return texts.GetText(entry);
}

}  // namespace holm
