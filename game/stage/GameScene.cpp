/*
 * Builds a stage under GameRoot from its JSON description and sets the run going. OnSceneLoaded
 * starts a routine that does the whole build in one step and yields only afterwards. BuildStage
 * stops time, shows the game and loading views, empties the groups, places the entries, hands out
 * the car paths, then hides the loading view and restarts time. The order matters: the groups must
 * be empty before placing, and the paths go to objects that placing has just made.
 */
#include "game/stage/GameScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/Routines.h"
#include "game/shell/SceneLoader.h"
#include "game/stage/CarPathInfoReader.h"
#include "game/stage/EntryPlacer.h"
#include "game/stage/GSE_MainClass.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_Building.h"
#include "game/stage/MissionArrowChain.h"
#include "game/stage/NumberText.h"
#include "game/ui/UIManager.h"
#include "game/world/CarPathObject.h"

namespace holm {

namespace {

// The group under `gameRoot`, emptied; made when it is missing.
Transform* EmptyGroup(Transform& gameRoot, const char* name) {
  // The loop below ends because DestroyImmediate takes the child out at once, lowering childCount
  // before the next test.
  Transform* group = gameRoot.Find(name);
  if (!group) return &GameObject::Create(name, &gameRoot)->transform();
  while (group->childCount() > 0) DestroyImmediate(&group->GetChild(group->childCount() - 1)->gameObject());
  return group;
}

// A missing description reads as an empty one (logged by the store).
std::string ReadDescription(const std::string& path) {
  std::optional<std::string> text = ResourceStore::Get().ReadText(path);
  return text ? std::move(*text) : std::string();
}

}  // namespace

void GameScene::OnSceneLoaded(SceneLoader& loader, int sceneIndex, GameMode gm, const Options& option) {
  Routines::Start(loader, SetStage(gm, sceneIndex, option));
}

// Match stage 7 reads "Json/mapData/M07", plain stage 7 "Json/mapData/7"; the challenge has one
// description whatever the number.
std::string GameScene::GetStageDataPath(GameMode gm, int stageNumber) {
  switch (gm) {
    case GameMode::GM_CHALLENGE:
      return "Json/mapData/challenge";
    case GameMode::GM_MULTI:
      return "Json/mapData/M" + ZeroPadded(stageNumber, 2);
    case GameMode::GM_STAGE:
      break;
  }
  return "Json/mapData/" + std::to_string(stageNumber);
}

Routine GameScene::SetStage(GameMode gm, int stageNumber, Options options) {
  BuildStage(gm, stageNumber, options);
  co_await NextFrame();
}

// Notes the children present at this moment for Start() to destroy. One added between the two
// calls is not on the list and survives; one already gone by then is skipped through its handle.
void GameScene::Awake() {
  for (Transform* child : transform().children()) _sceneChildren.emplace_back(&child->gameObject());
}

void GameScene::Start() {
  for (const Handle<GameObject>& child : _sceneChildren)
    if (GameObject* object = child.Get()) Destroy(*object);
  _sceneChildren.clear();
}

void GameScene::BuildStage(GameMode gm, int stageNumber, const Options& options) {
  // Time stands still while the stage is half built; FinishLoading() sets the scale back to 1.
  Time::SetTimeScale(0);
  UIManager::Instance()->Cleanse();
  ShowRunController(gm, stageNumber, options);

  GameObject* gameRoot = GameObject::Find("GameRoot");
  if (!gameRoot) {
    Log::Error("Cannot Find GameRoot!");
    return;
  }
  const StageGroups groups = ResetGroups(gameRoot->transform());
  const std::string path = GetStageDataPath(gm, stageNumber);
  const std::string text = ReadDescription(path);
  // An empty text skips the parser, so a missing description is not reported a second time. The
  // steps after it still run, and loading finishes with empty groups.
  if (!text.empty()) {
    DescriptionProblems problems(path);
    if (std::optional<GSE_MainClass> stage = GSE_MainClass::Parse(text, problems))
      PlaceStage(*stage, groups, gm, problems);
  }
  if (GameView* view = _view.Get()) view->SetChild2();
  HandOutCarPaths(stageNumber, groups);
  FinishLoading();
}

void GameScene::ShowRunController(GameMode gm, int stageNumber, const Options& options) {
  // Works on a copy, so the caller's options do not gain the two keys.
  Options runOptions = options;
  runOptions.Set("gameMode", gm);
  runOptions.Set("stageNumber", stageNumber);
  UIManager* ui = UIManager::Instance();
  _view = ui->Show<GameView>(runOptions);
  ui->Show(UIManager::kLoadingView);
}

StageGroups GameScene::ResetGroups(Transform& gameRoot) {
  StageGroups groups;
  groups.object = EmptyGroup(gameRoot, "Object");
  groups.plane = EmptyGroup(gameRoot, "Plane");
  groups.player = EmptyGroup(gameRoot, "Player");
  groups.missionObject = EmptyGroup(gameRoot, "MissionObject");
  groups.roadBuilding = EmptyGroup(gameRoot, "Plane_RoadBuilding");
  return groups;
}

void GameScene::PlaceStage(const GSE_MainClass& stage, const StageGroups& groups, GameMode gm,
                           DescriptionProblems& problems) {
  auto* road = groups.plane->gameObject().GetComponent<MapTool>();
  if (road) {
    // Must be set before OnReset() runs below. AutopilotRoad also reads roadLevel, as its number
    // of lanes.
    road->roadLevel = stage.roadLevel;
    road->remainCount = stage.remainCount;
  } else {
    problems.Report("Plane", "has no MapTool; the road is not joined");
  }
  EntryPlacer placer(problems, &groups.plane->gameObject());
  placer.PlaceList(stage.InGamePlane, *groups.plane, "Plane", "InGamePlane");
  // Joins the road, so it has to follow the InGamePlane list that supplies the pieces.
  if (road) road->OnReset();
  placer.PlaceList(stage.InGameObject, *groups.object, "Object", "InGameObject");
  placer.PlaceList(stage.InGameMissionObject, *groups.missionObject, "MissionObject", "InGameMissionObject");
  placer.PlaceList(stage.InGamePlayer, *groups.player, "Player", "InGamePlayer");

  if (auto* buildings = groups.roadBuilding->gameObject().GetComponent<MapTool_Building>())
    buildings->Building();
  else
    problems.Report("Plane_RoadBuilding", "has no MapTool_Building; no buildings are placed");
  // Needs the mission entries in place, so it comes after their list.
  MissionArrowChain::Group(*groups.missionObject);
  if (gm == GameMode::GM_CHALLENGE) KeepOneMission(*groups.missionObject);
}

// Removes random children until one is left: with four, it draws from 0 to 3, then 0 to 2, then 0
// to 1. Range must exclude its upper bound here, as the last valid index is childCount - 1. A
// group with one child or none is left alone.
void GameScene::KeepOneMission(Transform& missionObject) {
  while (missionObject.childCount() > 1) {
    Transform* picked = missionObject.GetChild(Random::Global().Range(0, missionObject.childCount()));
    DestroyImmediate(&picked->gameObject());
  }
}

// Records are matched by order alone: the direct children with a CarPathObject take them in turn,
// first those of "Object", then those of "MissionObject". With two in the first group and one in
// the second, the third record goes to the mission. Reordering entries in a description therefore
// changes which car gets which path.
void GameScene::HandOutCarPaths(int stageNumber, const StageGroups& groups) {
  std::optional<CarPathList> records = CarPathInfoReader::ReadCarPathInfo(stageNumber);
  if (!records) return;
  size_t next = 0;
  for (Transform* group : {groups.object, groups.missionObject})
    for (Transform* child : group->children()) {
      // Once the records run out, the remaining objects keep the path state they were placed with.
      if (next >= records->list.size()) return;
      if (auto* path = child->gameObject().GetComponent<CarPathObject>())
        path->ReadCarPathList(std::move(records->list[next++]));
    }
}

void GameScene::FinishLoading() {
  Log::Info("GameScene_4");
  UIManager::Instance()->Hide(UIManager::kLoadingView);
  Time::SetTimeScale(1);
}

}  // namespace holm
