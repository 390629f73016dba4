/*
 * Enters five component types in the shared registry under their class names; the names are plain
 * strings, so renaming a class does not change what templates refer to.
 */
#include "game/stage/StageComponents.h"

#include "game/stage/GameScene.h"
#include "game/stage/GameView.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_Building.h"
#include "game/stage/MapTool_ParkingArea.h"

namespace holm {

void RegisterStageComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<GameScene>("GameScene");
  registry.Add<GameView>("GameView");
  registry.Add<MapTool>("MapTool");
  registry.Add<MapTool_ParkingArea>("MapTool_ParkingArea");
  registry.Add<MapTool_Building>("MapTool_Building");
}

}  // namespace holm
