#include "CarPathBaker.h"

#include "engine/scene/GameObject.h"
#include "game/progress/FileManager.h"
#include "game/world/CarPathObject.h"

namespace holm {

std::optional<CarPathList> CarPathBaker::Bake(int stageNumber, Transform& object, Transform& missionObject) const {
  CarPathList all;
  for (Transform* group : {&object, &missionObject}) {
    CarPathList records = BakeGroup(stageNumber, *group);
    all.list.insert(all.list.end(), records.list.begin(), records.list.end());
  }
  if (all.EntryCount() == 0) return std::nullopt;
  return all;
}

CarPathList CarPathBaker::BakeGroup(int stageNumber, Transform& group) const {
  std::vector<CarPathObject*> paths;
  for (Transform* child : group.children())
    if (auto* path = child->gameObject().GetComponent<CarPathObject>()) paths.push_back(path);
  CarPathList records;
  if (paths.empty()) return records;
  // The operation runs on the group's first child only; moving the first car path there keeps the
  // car paths' own order, which is the order the loader hands the records out in.
  paths.front()->transform().SetSiblingIndex(0);
  std::filesystem::remove_all(_scratch);
  FileManager files(_scratch);
  if (paths.front()->WriteCarPathList(stageNumber, files))
    if (std::optional<CarPathList> written =
            CarPathList::Parse(files.ReadFile(CarPathList::FilePath(stageNumber)), "car-path bake"))
      records = std::move(*written);
  // A group with nothing to record still takes its records' places in the file.
  records.list.resize(paths.size());
  return records;
}

}  // namespace holm
