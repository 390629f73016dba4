/*
 * Turns drags, flings and keys into one scroll offset and lays out recycled items from it.
 * SetObject has to find a template and measure it first; until then Update and Refresh do nothing.
 * Drags, momentum, spring-back and page keys change _scrollPoint and then call Refresh, which
 * places the visible entries and pools the rest. A press sets _isClick, which holds back momentum
 * and keys until the release clears it.
 */
#include "game/ui/ScrollListBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScrollMath.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

float AlongAxis(const Vec2& v, bool horizontal) { return horizontal ? v.x : v.y; }

float SizeAlong(const GameObject& object, bool horizontal) {
  auto* rect = object.GetComponent<ui::RectTransform>();
  return rect ? AlongAxis(rect->rect().size(), horizontal) : 0.f;
}

}  // namespace

void ScrollListBase::Start() {
  // Counted before SetObject, whose first Refresh already needs the number of entries.
  _indexCount = EntryCount();
  SetObject();
}

void ScrollListBase::SetObject() {
  if (!_item) {
    for (Transform* child : transform().children())
      if (auto* item = child->gameObject().GetComponent<ScrollItem>()) {
        _item = item;
        break;
      }
  }
  ScrollItem* item = _item.Get();
  if (!item) return;
  const bool horizontal = isHorizontal();
  _listLength = SizeAlong(gameObject(), horizontal);
  _itemLength = SizeAlong(item->gameObject(), horizontal);
  // The template stays as a hidden child and never shows an entry.
  if (item->transform().parent() == &transform()) item->gameObject().SetActive(false);
  // Asked for only after both lengths are measured, so an override can work out its offset from
  // them.
  _scrollPoint = InitialOffset();
  // Has to be set before the call below, since Refresh returns at once while the list is not
  // ready.
  _ready = true;
  Refresh();
}

int ScrollListBase::CenterIndex() const { return ScrollMath::CenterIndex(_scrollPoint, _itemLength); }

void ScrollListBase::Refresh() {
  if (!_ready) return;
  ScrollMath::VisibleEntries(_scrollPoint, _listLength, _itemLength, _indexCount, _visible);
  const bool horizontal = isHorizontal();
  for (const auto& [entry, position] : _visible) {
    if (ScrollItem* item = Place(entry)) {
      item->transform().SetLocalPosition(horizontal ? Vec3(position, 0, 0) : Vec3(0, position, 0));
      FadeToInside(*item, position);
    }
  }
  // Leaving items are released only after the visible ones are placed, so they can be reused from
  // the next Refresh on, not in this one. ActiveItems returns its own vector, so deactivating
  // items does not disturb the loop.
  for (ScrollItem* item : ActiveItems()) {
    const int index = item->GetIndex();
    const bool shown =
        std::any_of(_visible.begin(), _visible.end(), [index](const auto& v) { return v.first == index; });
    if (!shown) Release(*item);
  }
}

void ScrollListBase::FadeToInside(ScrollItem& item, float position) const {
  auto* group = item.gameObject().GetComponent<ui::CanvasGroup>();
  if (!group) return;
  // With a list of 600 and items of 200, position 200 gives 1, 300 gives 0.5 and 400 gives 0. A
  // zero item length never gets here, because VisibleEntries then returns no entries.
  const float inside = (_listLength / 2 + _itemLength / 2 - std::fabs(position)) / _itemLength;
  group->alpha = std::clamp(inside, 0.f, 1.f);
  group->blocksRaycasts = group->alpha > 0;
}

std::vector<ScrollItem*> ScrollListBase::ActiveItems() const {
  std::vector<ScrollItem*> items;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (auto* item = child->gameObject().GetComponent<ScrollItem>(); item && item != _item.Get()) items.push_back(item);
  }
  return items;
}

ScrollItem* ScrollListBase::ItemWithIndex(int entry) const {
  for (ScrollItem* item : ActiveItems())
    if (item->GetIndex() == entry) return item;
  return nullptr;
}

ScrollItem* ScrollListBase::Place(int entry) {
  // An item already showing the entry is kept, so its SetData sees the same index and does not
  // refresh.
  ScrollItem* item = ItemWithIndex(entry);
  // Pooled items are held by handles and may have been destroyed meanwhile; empty handles are
  // dropped until a live item turns up or the pool runs out.
  while (!item && !_stackItem.empty()) {
    item = _stackItem.front().Get();
    _stackItem.erase(_stackItem.begin());
  }
  if (!item) {
    ScrollItem* source = _item.Get();
    GameObject* copy = source ? Instantiate(source->gameObject(), &transform()) : nullptr;
    item = copy ? copy->GetComponent<ScrollItem>() : nullptr;
    if (!item) return nullptr;
    ++_createdCount;
  }
  item->gameObject().SetActive(true);
  item->SetData(entry);
  OnItemPlaced(*item);
  return item;
}

void ScrollListBase::Release(ScrollItem& item) {
  // Clearing the index makes the next SetData refresh the item, even when it gets the same entry
  // back.
  item.SetData(ScrollItem::kNoIndex);
  _stackItem.emplace_back(&item);
  item.gameObject().SetActive(false);
}

void ScrollListBase::DiscardItems() {
  // Works on a copy of the child list, since destroying a child changes the original.
  for (Transform* child : std::vector<Transform*>(transform().children())) {
    auto* item = child->gameObject().GetComponent<ScrollItem>();
    if (item && item != _item.Get()) DestroyImmediate(&child->gameObject());
  }
  _stackItem.clear();
}

void ScrollListBase::Nudge(float speed) {
  if (!_isClick && _deltaPoint == 0) _deltaPoint = speed;
}

void ScrollListBase::SetCenterIndex(int index) {
  _scrollPoint = _itemLength * static_cast<float>(index);
  Refresh();
}

void ScrollListBase::Update() {
  if (!_ready) return;
  if (PollPointer()) return;
  ReadKeys();
  if (_isClick) return;
  Step();
}

bool ScrollListBase::PollPointer() {
  const std::vector<Pointer>& pointers = Input::pointers();
  if (pointers.empty()) return false;
  const Pointer& primary = pointers.front();
  if (PollsAnywhere()) {
    // The release is read before the press, so a frame with both ends with the list held.
    if (primary.up) _isClick = false;
    if (!primary.down) return false;
    _isClick = true;
    _deltaPoint = 0;
    return true;
  }
  if (!PressInside()) return false;
  if (primary.down) {
    _isClick = true;
    _deltaPoint = 0;
  }
  if (primary.up) _isClick = false;
  return false;
}

bool ScrollListBase::PressInside() const {
  auto* rect = gameObject().GetComponent<ui::RectTransform>();
  ui::Canvas* canvas = gameObject().GetComponentInParent<ui::Canvas>();
  if (!rect || !canvas) return false;
  const Pointer& primary = Input::pointers().front();
  return rect->ContainsWorldPoint(canvas->rootCanvas()->ScreenToCanvasPoint(primary.position));
}

bool ScrollListBase::TakesKeys() const {
  ViewBase* view = gameObject().GetComponentInParent<ViewBase>();
  if (!view) return true;
  return !view->lockButton() && UIManager::Instance()->IsTopView(view->viewName());
}

void ScrollListBase::ReadKeys() {
  const bool horizontal = isHorizontal();
  const KeyCode forward = horizontal ? KeyCode::RightArrow : KeyCode::UpArrow;
  const KeyCode backward = horizontal ? KeyCode::LeftArrow : KeyCode::DownArrow;
  const bool nudgeForward = Input::GetKeyDown(forward), nudgeBack = Input::GetKeyDown(backward);
  // Page Down leads on through the entries whichever way they are laid out.
  const bool pageForward = Input::GetKeyDown(horizontal ? KeyCode::PageDown : KeyCode::PageUp);
  const bool pageBack = Input::GetKeyDown(horizontal ? KeyCode::PageUp : KeyCode::PageDown);
  // Opposite keys pressed together cancel out below, and a held list ignores keys altogether.
  if (!(nudgeForward || nudgeBack || pageForward || pageBack) || _isClick || !TakesKeys()) return;
  if (nudgeForward != nudgeBack) Nudge(nudgeForward ? kNudgeSpeed : -kNudgeSpeed);
  if (pageForward == pageBack || _indexCount <= 0) return;
  // Page keys stop at the ends: with 5 entries and entry 4 in the centre, paging forward gives 5,
  // clamped back to 4.
  const int target = std::clamp(CenterIndex() + (pageForward ? 1 : -1), 0, _indexCount - 1);
  // Left-over momentum would carry the list off the entry it is about to be put on.
  _deltaPoint = 0;
  _scrollPoint = _itemLength * static_cast<float>(target);
  Refresh();
}

float ScrollListBase::StepTime() const { return Time::fixedDeltaTime(); }

void ScrollListBase::Step() {
  // _deltaPoint is a distance per frame, added to the offset as it is. Spring-back gets its turn
  // only once this has fallen to exactly zero, so the two never pull in the same frame.
  _deltaPoint = ScrollMath::Momentum(_deltaPoint, CenterIndex(), _indexCount, StepTime());
  if (_deltaPoint != 0) {
    _scrollPoint += _deltaPoint;
    Refresh();
    return;
  }
  if (std::optional<float> back = ScrollMath::SpringBack(_scrollPoint, _itemLength, _indexCount)) {
    _scrollPoint = *back;
    Refresh();
  }
}

float ScrollListBase::AxisUnits(const Vec2& pixels) const {
  ui::Canvas* canvas = gameObject().GetComponentInParent<ui::Canvas>();
  const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.f;
  // Screen pixels become canvas units: 30 pixels at a scale of 1.5 move the list by 20.
  return AlongAxis(pixels, isHorizontal()) / (scale > 0 ? scale : 1.f);
}

void ScrollListBase::OnPointerDown(ui::PointerEventData&) {
  _isClick = true;
  _deltaPoint = 0;
  Log::Info("{} Was Clicked.", gameObject().name);
}

void ScrollListBase::OnDrag(ui::PointerEventData& eventData) {
  const float moved = AxisUnits(eventData.delta);
  // The last drag movement stays here after the release, and Step carries on from it as the
  // fling's starting speed.
  _deltaPoint = _reverse ? -moved : moved;
  _scrollPoint += _deltaPoint;
  Refresh();
}

void ScrollListBase::OnPointerUp(ui::PointerEventData&) {
  _isClick = false;
  Log::Info("{} Was Uped.", gameObject().name);
}

}  // namespace holm
