#pragma once
// Fits a user-interface root to the screen: widens its canvas scaler's reference resolution to the
// screen's aspect so the whole reference area stays visible, and can inset a content panel and
// extend background rectangles by the screen's shift.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace holm {

class UISafearea : public Behaviour {
 public:
  Handle<ui::CanvasScaler> _canvasScaler;
  Handle<ui::RectTransform> _panel;
  std::vector<Handle<ui::RectTransform>> _bg;

  static void Describe(ComponentTypeBuilder<UISafearea>& t);

  static std::string getScreenScale() { return "1.0|1.0"; }
  static Vec2 getScreenScaleVector();
  static Vec2 screenScale();
  static Vec2 defaultReferenceResolution() { return _defaultResolution; }
  // Computed once from the first scaler seen, and again only when the screen's size changes.
  static Vec2 scaledResolution();
  static Vec2 shiftValue();

  void Awake() override;
  // A desktop window can change shape at any time; the scaler follows it.
  void Update() override;

 private:
  ui::CanvasScaler* Scaler() const;
  void FitScaler(ui::CanvasScaler& scaler);

  Vec2 _fittedForScreen{0, 0};

  static inline Vec2 _defaultResolution{0, 0};
  static inline Vec2 _scaledResolution{0, 0};
  static inline Vec2 _shiftValue{-1, -1};
  static inline Vec2 _screenScale{0, 0};
  static inline Vec2 _scaledForScreen{0, 0};
};

}  // namespace holm
