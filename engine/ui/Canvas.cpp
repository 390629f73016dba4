/*
 * Keeps one process-wide list of enabled canvases and, for a root canvas, turns its object tree
 * into a draw list. Enabling and disabling edit that list, and RootCanvasesInOrder filters and
 * sorts it. Rebuild first fits the canvas to the screen, then walks the tree with Collect, parents
 * before children. FitToScreen is what sets the scale factor and size, so the point conversions
 * and the projection hold for the last fit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace holm::ui {

namespace {
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void Forget(Canvas* canvas) {
  auto& list = EnabledCanvases();
  list.erase(std::remove(list.begin(), list.end(), canvas), list.end());
}

const Vec2 kDesignCentre{Canvas::kDesignWidth * 0.5f, Canvas::kDesignHeight * 0.5f};
}  // namespace

void Canvas::Describe(ComponentTypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

// Also leaves the list here, so it cannot keep a pointer to a destroyed canvas.
Canvas::~Canvas() { Forget(this); }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // Leaving first prevents a duplicate entry and puts a re-enabled canvas last, above others of
  // equal order.
  Forget(this);
  EnabledCanvases().push_back(this);
  // Children laid out before the first frame already see the screen's size.
  if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() { Forget(this); }

// Any ancestor canvas counts, even a disabled one.
bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
  std::vector<Canvas*> roots;
  RootCanvasesInOrder(roots);
  return roots;
}

void Canvas::RootCanvasesInOrder(std::vector<Canvas*>& roots) {
  roots.clear();
  for (Canvas* c : EnabledCanvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // Insertion keeps the order of enabling among equals without the buffer a stable sort asks for.
  const auto below = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
  // Everything before `it` is already sorted; the rotate moves `it` in front of the first greater
  // order. Orders 0, 2, 0 become 0, 0, 2, the later 0 staying second.
  for (auto it = roots.begin(); it != roots.end(); ++it)
    std::rotate(std::upper_bound(roots.begin(), it, *it, below), it, it + 1);
}

Rect Canvas::worldRect() const {
  return {kDesignCentre.x - _size.x * 0.5f, kDesignCentre.y - _size.y * 0.5f, _size.x, _size.y};
}

// With 2340 × 1080 pixels and a scale factor of 1.5 the size is 1560 × 720, so pixel (0, 0) gives
// (640 - 1170 / 1.5, 360 - 540 / 1.5) = (-140, 0).
Vec2 Canvas::ScreenToCanvasPoint(const Vec2& pixel) const {
  return kDesignCentre + (pixel - _size * _scaleFactor * 0.5f) / _scaleFactor;
}

Vec2 Canvas::CanvasToScreenPoint(const Vec2& world) const {
  return (world - kDesignCentre) * _scaleFactor + _size * _scaleFactor * 0.5f;
}

Mat4 Canvas::projection() const {
  const Rect r = worldRect();
  return glm::ortho(r.x, r.xMax(), r.y, r.yMax(), -10000.f, 10000.f);
}

void Canvas::Rebuild() {
  // Cleared before the check, so a disabled or nested canvas ends up with an empty list.
  _drawList.clear();
  if (!isActiveAndEnabled() || !isRootCanvas()) return;
  FitToScreen();
  _kinds.Begin();
  Collect(transform(), GroupState{});
  _kinds.End();
}

void Canvas::FitToScreen() {
  const Vec2 screen(Screen::width(), Screen::height());
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  _scaleFactor = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.f;
  _size = screen / _scaleFactor;

  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  if (rt->anchorMin() != Vec2(0.5f)) rt->SetAnchorMin(Vec2(0.5f));
  if (rt->anchorMax() != Vec2(0.5f)) rt->SetAnchorMax(Vec2(0.5f));
  if (rt->pivot() != Vec2(0.5f)) rt->SetPivot(Vec2(0.5f));
  if (rt->sizeDelta() != _size) rt->SetSizeDelta(_size);
  Transform& t = transform();
  if (t.localScale() != Vec3(1)) t.SetLocalScale(Vec3(1));
  // Rotation and position are compared with a tolerance, so rounding does not cause a write every
  // frame.
  if (Math::Angle(t.rotation(), Quat(1, 0, 0, 0)) > 1e-3f) t.SetRotation(Quat(1, 0, 0, 0));
  const Vec3 position = t.position();
  if (glm::length(Vec2(position) - kDesignCentre) > 1e-3f) t.SetPosition(Vec3(kDesignCentre, position.z));
  rt->Refresh();
}

void Canvas::Collect(Transform& node, const GroupState& inherited) {
  GameObject& object = node.gameObject();
  if (!object.activeInHierarchy()) return;
  CanvasWalk walk{inherited, &_drawList};
  for (const auto& component : object.components()) {
    const WalkKinds::Kind kind = _kinds.Of(*component);
    // The rectangle is refreshed before the elements see it, and the children come only after
    // both.
    if (kind.rect) kind.rect->Refresh();
    if (kind.element && kind.element->isActiveAndEnabled()) kind.element->Visit(walk);
  }
  // Each child gets a copy of the state, so a group affects its subtree but not its siblings.
  for (Transform* child : node.children()) Collect(*child, walk.state);
}

}  // namespace holm::ui
