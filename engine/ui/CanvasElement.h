#pragma once
// A behaviour the canvas visits as it walks its tree in draw order: graphics join the draw list,
// groups change what their subtree inherits, layout groups place their children first.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/GroupState.h"

namespace holm::ui {

class Graphic;

// One graphic in draw order with what its groups make of it; valid until the tree next changes.
struct DrawEntry {
  Graphic* graphic = nullptr;
  float alpha = 1;
  bool blocksRaycasts = true;
};

struct CanvasWalk {
  GroupState state;
  std::vector<DrawEntry>* drawList = nullptr;
};

class CanvasElement : public Behaviour {
 public:
  virtual void Visit(CanvasWalk& walk) = 0;
};

}  // namespace holm::ui
