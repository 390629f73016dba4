#include "game/stage/CarPathInfoReader.h"

#include "engine/resources/ResourceStore.h"

namespace holm {

std::optional<CarPathList> CarPathInfoReader::ReadCarPathInfo(int stageNumber) {
  const std::string path = GetPath(stageNumber);
  ResourceStore& store = ResourceStore::Get();
  if (!store.Resolve(path, {".json", ".txt"})) return std::nullopt;
  std::optional<std::string> text = store.ReadText(path);
  if (!text || text->empty()) return std::nullopt;
  return CarPathList::Parse(*text, path);
}

}  // namespace holm
