/*
 * Lends FileManager a reader that resolves the path first and gives an empty text when nothing
 * resolves, so ReadText is not called for a stage without car paths.
 */
#include "game/stage/CarPathInfoReader.h"

#include "engine/resources/ResourceStore.h"
#include "game/progress/FileManager.h"

namespace holm {

namespace {

std::string ReadIfPresent(const std::string& path) {
  ResourceStore& store = ResourceStore::Get();
  if (!store.Resolve(path, {".json", ".txt"})) return {};
  std::optional<std::string> text = store.ReadText(path);
  return text ? std::move(*text) : std::string();
}

}  // namespace

std::optional<CarPathList> CarPathInfoReader::ReadCarPathInfo(int stageNumber) {
  // Resources only: no data directory is needed.
  return FileManager({}, ReadIfPresent).ReadCarPathInfo(stageNumber);
}

}  // namespace holm
