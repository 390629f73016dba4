#pragma once
// Delivers pointer events to UI widgets after Update: each pressed pointer (the mouse or any
// number of fingers) goes down on, drags and comes up from the topmost raycast target under it.
// Canvases are searched from the top (higher sorting order, then later enabled); inside a canvas
// later siblings are on top. A graphic catches pointers when it is active and enabled, a raycast
// target, its groups block raycasts, and the point lies in its rectangle (and passes its own test,
// an image's alpha); an object that catches a pointer hides what is below even without handlers.
#include <map>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace holm::ui {

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The most recently made event system that still exists, or null.
  static EventSystem* current();

  // Pixels a pressed pointer moves before a drag begins.
  float pixelDragThreshold = 10;

  // Reads the frame's pointers from Input.
  void AfterUpdate() override;

  // Everything that catches a pointer at `pixel`, topmost first.
  std::vector<RaycastResult> RaycastAll(const Vec2& pixel);

  // Pointer events handled at once, by the same rules as the frame's own.
  void InjectPointerDown(int pointerId, const Vec2& pixel);
  void InjectPointerMove(int pointerId, const Vec2& pixel);
  void InjectPointerUp(int pointerId, const Vec2& pixel);

  // The state of a pressed pointer, or null.
  const PointerEventData* pointerData(int pointerId) const;
  // Whether that pressed pointer is over a raycast target.
  bool IsPointerOverGameObject(int pointerId) const;

 private:
  void Press(PointerEventData& data);
  void Move(PointerEventData& data);
  void Release(PointerEventData& data);
  void UpdateRaycast(PointerEventData& data);
  void ChangeEnter(PointerEventData& data, GameObject* entered);

  std::map<int, PointerEventData> _pointers;
  EventSystem* _previous = nullptr;
};

}  // namespace holm::ui
