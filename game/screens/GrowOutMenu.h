#pragma once
// The options and game-center menus grow out of their lobby button: the menu fades in while its
// panel moves from the button to its place and swells from a tenth of its size, and closing runs
// the same back. Presses are ignored while either runs (the menu locks its buttons).
#include "engine/core/Math.h"
#include "engine/core/Options.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GrowOutMenu {
 public:
  static constexpr float kAnimationTime = 0.5f;
  static constexpr float kStartScale = 0.1f;

  // `origin`: the lobby button, in the panel's parent's layout units.
  explicit GrowOutMenu(const Vec3& origin) : _origin(origin) {}

  // Finds the view's group and its panel "imgPopup".
  void Bind(ViewBase& view);
  bool IsAnimating() const { return _animating; }
  // Each runs `done` when its animation ends; nothing when one is already running.
  bool Open(LambdaFunc done);
  bool Close(LambdaFunc done);

 private:
  bool Run(float alpha, const Vec3& position, float scale, LambdaFunc done);

  Vec3 _origin;
  Vec3 _rest{0};
  Handle<ViewBase> _owner;
  Handle<ui::CanvasGroup> _group;
  Handle<GameObject> _panel;
  bool _animating = false;
};

}  // namespace holm
