/*
 * Fills a parking piece with the layout chosen by parkingAreaIndex, replacing whatever its root
 * held before.
 */
#include "game/stage/MapTool_ParkingArea.h"

#include "engine/core/Log.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/NumberText.h"

namespace holm {

void MapTool_ParkingArea::Describe(ComponentTypeBuilder<MapTool_ParkingArea>& t) {
  t.Field("parkingAreaIndex", &MapTool_ParkingArea::parkingAreaIndex);
  t.Field("parkingAreaRoot", &MapTool_ParkingArea::parkingAreaRoot);
}

std::string MapTool_ParkingArea::LayoutPath(int parkingAreaIndex) {
  // Index 7 gives "P007".
  return "Prefabs/InGame/Plane/P" + ZeroPadded(parkingAreaIndex, 3);
}

void MapTool_ParkingArea::Building() {
  // A root that is already set is kept; the child is searched for by name only when there is none.
  if (!parkingAreaRoot) parkingAreaRoot = transform().Find("ParkingArea");
  Transform* root = parkingAreaRoot.Get();
  if (!root) {
    Log::Warn("{}: no \"ParkingArea\" child to place the parking layout under", transform().PathName());
    return;
  }
  const std::string path = LayoutPath(parkingAreaIndex);
  // Loaded before the old children are destroyed, so a missing layout leaves the present one
  // standing.
  std::shared_ptr<Template> layout = InGameTemplate::Load(path);
  if (!layout) {
    Log::Warn("{}: no parking layout {}", transform().PathName(), path);
    return;
  }
  while (root->childCount() > 0) DestroyImmediate(&root->GetChild(root->childCount() - 1)->gameObject());
  TemplateInstantiator::Instantiate(*layout, root);
}

}  // namespace holm
