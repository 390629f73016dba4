#include "game/world/BillboardObject.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace holm {

void BillboardObject::Start() {
  const int columns = static_cast<int>(maxIndexX), rows = static_cast<int>(maxIndexY);
  if (columns < 1 || rows < 1) {
    Log::Warn("BillboardObject on {}: atlas of {} x {} pictures", transform().PathName(), maxIndexX, maxIndexY);
    return;
  }
  auto* renderer = gameObject().GetComponentInChildren<MeshRenderer>();
  if (!renderer) return;
  const int column = Random::Global().Range(0, columns), row = Random::Global().Range(0, rows);
  // Cells are sized by the atlas, so a board with another layout still shows whole pictures.
  renderer->material().offset = Vec2(column / static_cast<float>(columns), row / static_cast<float>(rows) + kRowShift);
}

}  // namespace holm
