/*
 * Turns pointer input into handler calls on UI objects. AfterUpdate feeds the frame's pointers
 * through the same Inject methods that callers can use directly; these keep one record per pointer
 * id and pass it to Press, Move or Release. Each of those raycasts first, so hover, press, drag
 * and click decisions use the tree as it stands then. Targets are held through handles and fetched
 * again after callbacks, because a handler may destroy objects. A record lives from pointer down
 * until pointer up.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace holm::ui {

namespace {
EventSystem*& Current() {
  static EventSystem* system = nullptr;
  return system;
}

bool Hits(const DrawEntry& entry, const Vec2& world) {
  const Graphic& graphic = *entry.graphic;
  if (!entry.blocksRaycasts || !graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
  const RectTransform* rt = graphic.rectTransform();
  if (!rt) return false;
  // The rectangle and the graphic's own test both work in local space, so a rotated or scaled
  // graphic is tested correctly.
  const Vec2 local = rt->WorldToLocalPoint(world);
  return rt->rect().Contains(local) && graphic.HitTest(local);
}

// The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of `b`.
Transform* CommonRoot(GameObject* a, GameObject* b) {
  // With no shared ancestor, ChangeEnter walks each side all the way to its root.
  if (!a || !b) return nullptr;
  for (Transform* x = &a->transform(); x; x = x->parent())
    for (Transform* y = &b->transform(); y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

EventSystem::EventSystem() : _previous(Current()) { Current() = this; }

EventSystem::~EventSystem() {
  if (Current() == this) Current() = _previous;
}

EventSystem* EventSystem::current() { return Current(); }

std::vector<RaycastResult> EventSystem::RaycastAll(const Vec2& pixel) {
  std::vector<RaycastResult> results;
  std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    // Rebuilt for every raycast, so changes made by earlier handlers count. This replaces the draw
    // list, so entries from before must not be kept.
    canvas.Rebuild();
    const Vec2 world = canvas.ScreenToCanvasPoint(pixel);
    const std::vector<DrawEntry>& entries = canvas.drawList();
    // Later entries draw on top, so the list is read backwards. The signed index lets the loop end
    // below zero and skip an empty list.
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
      if (!Hits(entries[i], world)) continue;
      RaycastResult hit;
      hit.gameObject = &entries[i].graphic->gameObject();
      hit.graphic = entries[i].graphic;
      hit.sortingOrder = canvas.sortingOrder;
      hit.depth = i;
      hit.screenPosition = pixel;
      hit.worldPosition = world;
      results.push_back(hit);
    }
  }
  return results;
}

void EventSystem::AfterUpdate() {
  for (const Pointer& pointer : Input::pointers()) {
    // A pointer that goes down and up within one frame gets both events, in that order.
    if (pointer.down) {
      InjectPointerDown(pointer.id, pointer.position);
    } else if (const auto it = _pointers.find(pointer.id);
               it != _pointers.end() && it->second.position != pointer.position) {
      InjectPointerMove(pointer.id, pointer.position);
    }
    if (pointer.up) InjectPointerUp(pointer.id, pointer.position);
  }
}

void EventSystem::InjectPointerDown(int pointerId, const Vec2& pixel) {
  PointerEventData& data = _pointers[pointerId];
  // A second press of a pointer still held releases the first.
  if (data.pressed) Release(data);
  // The fresh record keeps clickCount and old targets from carrying over into the new press.
  data = PointerEventData{};
  data.pointerId = pointerId;
  data.position = pixel;
  Press(data);
}

void EventSystem::InjectPointerMove(int pointerId, const Vec2& pixel) {
  const auto it = _pointers.find(pointerId);
  if (it == _pointers.end() || !it->second.pressed) return;
  PointerEventData& data = it->second;
  data.delta = pixel - data.position;
  data.position = pixel;
  Move(data);
}

void EventSystem::InjectPointerUp(int pointerId, const Vec2& pixel) {
  const auto it = _pointers.find(pointerId);
  if (it == _pointers.end() || !it->second.pressed) return;
  PointerEventData& data = it->second;
  data.delta = pixel - data.position;
  data.position = pixel;
  // The last movement is delivered before the release, so a drag sees its final position. If
  // AfterUpdate has already sent it, the delta is zero and no second move follows.
  if (data.delta != Vec2(0)) Move(data);
  Release(data);
  // Erased last, because the handlers called by Release still receive this record.
  _pointers.erase(pointerId);
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  const auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = pointerData(pointerId);
  return data && data->pointerCurrentRaycast.isValid();
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
  const std::vector<RaycastResult> hits = RaycastAll(data.position);
  // A miss stores an empty result, which clears the previous hit and makes hover end.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ChangeEnter(PointerEventData& data, GameObject* entered) {
  GameObject* previous = data.pointerEnter.Get();
  if (previous == entered) return;
  Transform* common = CommonRoot(previous, entered);
  // Exits climb from the old object to below the shared ancestor, enters from the new one.
  std::vector<Handle<GameObject>> exits, enters;
  for (Transform* t = previous ? &previous->transform() : nullptr; t && t != common; t = t->parent())
    exits.emplace_back(&t->gameObject());
  for (Transform* t = entered ? &entered->transform() : nullptr; t && t != common; t = t->parent())
    enters.emplace_back(&t->gameObject());
  // Set before any callback, so handlers already see the new object. Moving from A/B/C to A/D
  // exits C, then B, and enters D; A gets neither event.
  data.pointerEnter = entered;
  for (const auto& object : exits)
    ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (const auto& object : enters)
    ExecuteEvents::Execute<IPointerEnterHandler>(object.Get(),
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data) {
  UpdateRaycast(data);
  data.pressed = true;
  data.eligibleForClick = true;
  data.dragging = false;
  data.delta = Vec2(0);
  data.pressPosition = data.position;
  // Kept for the whole press, while the current raycast changes with each move.
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  GameObject* hit = data.pointerCurrentRaycast.object();
  ChangeEnter(data, hit);

  Handle<GameObject> hitAlive(hit);
  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // The down handler may have destroyed the hit object; the handle then gives null and the
  // searches below find nothing.
  hit = hitAlive.Get();
  // An object that handles only clicks still becomes the press target, which Release needs to
  // recognise the click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // Searched separately from the press, so a button can take the press while an ancestor takes the
  // drag.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& data) {
  UpdateRaycast(data);
  ChangeEnter(data, data.pointerCurrentRaycast.object());
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  // Distance is measured from the press point, not per move. With a threshold of 10, a press at
  // (100, 100) starts dragging at (106, 108), exactly 10 pixels away.
  if (!data.dragging && glm::length(data.position - data.pressPosition) >= pixelDragThreshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after OnBeginDrag, so that handler still sees dragging as false. OnDrag follows within
    // the same move.
    data.dragging = true;
  }
  if (!data.dragging) return;
  // The drag takes the pointer from a different press handler: that one sees its pointer go up.
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    // Fetched before the fields are cleared. Later moves of this drag come through here again with
    // a null press, which Execute ignores.
    GameObject* press = data.pointerPress.Get();
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.eligibleForClick = false;
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  // Read from the handle again, since the handlers above may have destroyed the drag target.
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
  UpdateRaycast(data);
  data.pressed = false;
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object());
  // Press and release must lead to the same object, though the pointer may be over different
  // children of it. A drag handled by the pressed object itself does not cancel the click.
  if (data.eligibleForClick && clickHandler && data.pointerPress.Get() == clickHandler) {
    ++data.clickCount;
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
  // Hover exists only while a pointer is pressed, so release exits everything still entered.
  ChangeEnter(data, nullptr);
}

}  // namespace holm::ui
