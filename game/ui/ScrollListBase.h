#pragma once
// A recycling list with momentum: entries laid out along one axis, only those overlapping the
// visible extent have item objects, and items leaving it wait in a pool for reuse. A fling slows
// down, a list at rest past either end springs back, a list at rest inside stays where it is.
// On a desktop the arrow keys nudge it and the page keys move it by one entry while its view is
// on top.
#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/ScrollItem.h"

namespace holm {

class ScrollListBase : public Behaviour,
                       public ui::IPointerDownHandler,
                       public ui::IDragHandler,
                       public ui::IPointerUpHandler {
 public:
  static constexpr float kNudgeSpeed = 31;

  template <typename List>
  static void Describe(ComponentTypeBuilder<List>& t) {
    t.template Field<Handle<ScrollItem>>("_item", &ScrollListBase::_item);
    t.template Field<bool>("_horizontal", &ScrollListBase::_horizontal);
    t.template Field<bool>("_vertical", &ScrollListBase::_vertical);
    t.template Field<bool>("_reverse", &ScrollListBase::_reverse);
  }

  void Start() override;
  void Update() override;

  // Takes the template, fixes the axis and the lengths, places the first entries.
  void SetObject();
  // Places an item for every visible entry and sends the others to the pool.
  void Refresh();
  // Gives up every item but the template, pooled ones included, so the next Refresh builds anew.
  void DiscardItems();
  // A nudge of one step, only while the list is neither held nor moving.
  void Nudge(float speed);
  // Puts entry `index` in the middle.
  void SetCenterIndex(int index);

  void OnPointerDown(ui::PointerEventData& eventData) override;
  void OnDrag(ui::PointerEventData& eventData) override;
  void OnPointerUp(ui::PointerEventData& eventData) override;

  bool isHorizontal() const { return _horizontal || !_vertical; }
  bool isClick() const { return _isClick; }
  int indexCount() const { return _indexCount; }
  float scrollPoint() const { return _scrollPoint; }
  float deltaPoint() const { return _deltaPoint; }
  float itemLength() const { return _itemLength; }
  float listLength() const { return _listLength; }
  int CenterIndex() const;
  size_t pooledCount() const { return _stackItem.size(); }
  // Items made from the template so far (the template itself not counted).
  int createdCount() const { return _createdCount; }
  void SetScrollPoint(float scrollPoint) { _scrollPoint = scrollPoint; }
  void SetDeltaPoint(float deltaPoint) { _deltaPoint = deltaPoint; }
  // The active items that show an entry.
  std::vector<ScrollItem*> ActiveItems() const;

 protected:
  virtual int EntryCount() const = 0;
  // The offset the list opens at; the default keeps the current one.
  virtual float InitialOffset() const { return _scrollPoint; }
  // The stage list takes a press anywhere on the screen; the others only inside themselves.
  virtual bool PollsAnywhere() const { return false; }
  // The time step of the slow part of the momentum.
  virtual float StepTime() const;
  // Called for every placed item, after its index is set.
  virtual void OnItemPlaced(ScrollItem&) {}

  void SetIndexCount(int count) { _indexCount = count; }
  ScrollItem* itemTemplate() const { return _item.Get(); }

 private:
  // Nothing clips the list's items: an item that carries a group transparency fades to the share
  // of it inside the list, so a neighbour resting beyond the edge is not drawn over other screens.
  void FadeToInside(ScrollItem& item, float position) const;
  // True when this frame's work ends here (the stage list's press).
  bool PollPointer();
  bool PressInside() const;
  void ReadKeys();
  bool TakesKeys() const;
  void Step();
  ScrollItem* Place(int entry);
  void Release(ScrollItem& item);
  ScrollItem* ItemWithIndex(int entry) const;
  float AxisUnits(const Vec2& pixels) const;

  Handle<ScrollItem> _item;
  bool _horizontal = false;
  bool _vertical = false;
  bool _reverse = false;
  int _indexCount = 0;
  bool _isClick = false;
  float _scrollPoint = 0;
  float _deltaPoint = 0;
  float _listLength = 1;
  float _itemLength = 1;
  std::vector<Handle<ScrollItem>> _stackItem;
  int _createdCount = 0;
  bool _ready = false;
  std::vector<std::pair<int, float>> _visible;
};

}  // namespace holm
