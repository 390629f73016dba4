#pragma once
// A root of UI drawn over the 3-D view. Its rectangle is the screen in canvas units: the canvas
// scaler on the same object decides how many pixels a unit takes. The 1280 × 720 design area sits
// in the middle of the screen with the world origin at its lower-left corner, so on a screen of the
// reference aspect world positions run from (0, 0) to (1280, 720), and on a wider screen the extra
// width splits evenly to both sides. Canvases draw by sorting order (higher on top, then in order of
// enabling); inside a canvas later siblings draw over earlier ones.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WalkKinds.h"

namespace holm::ui {

class Canvas : public Behaviour {
 public:
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 720;

  int sortingOrder = 0;

  static void Describe(ComponentTypeBuilder<Canvas>& t);
  ~Canvas() override;

  // Not inside another canvas: it fits the screen and draws its own tree.
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Pixels per canvas unit, and the canvas size in units, as of the last Rebuild.
  float scaleFactor() const { return _scaleFactor; }
  Vec2 size() const { return _size; }
  // The whole canvas in world units.
  Rect worldRect() const;
  Vec2 ScreenToCanvasPoint(const Vec2& pixel) const;
  Vec2 CanvasToScreenPoint(const Vec2& world) const;
  // World (canvas units) to clip space.
  Mat4 projection() const;

  // Fits the screen, lays out the tree (rectangles, layout groups) and lists its graphics in draw order.
  void Rebuild();
  const std::vector<DrawEntry>& drawList() const { return _drawList; }

  // Enabled root canvases, bottom first.
  static std::vector<Canvas*> RootCanvasesInOrder();
  // The same into `roots`, which keeps its storage from frame to frame.
  static void RootCanvasesInOrder(std::vector<Canvas*>& roots);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToScreen();
  void Collect(Transform& node, const GroupState& inherited);

  std::vector<DrawEntry> _drawList;
  WalkKinds _kinds;
  float _scaleFactor = 1;
  Vec2 _size{kDesignWidth, kDesignHeight};
};

}  // namespace holm::ui
