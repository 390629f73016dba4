/*
 * Shows the two drivers and takes the player from searching to the loaded stage. Initialize merges
 * its options into the fields and calls Refresh, which branches on name2: empty starts the search
 * display and WaitMatch, filled starts the short delay of StartMatch. When the wait runs out,
 * WaitMatch calls Initialize again with a computer opponent, so both kinds of match take the same
 * way out. The choice of stage rests on mapIndex, which stays at -1 unless an option sets it.
 */
#include "game/match/MultiMatchPopup.h"

#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameMode.h"
#include "game/data/MetaInfo.h"
#include "game/progress/SubstituteOpponent.h"
#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

constexpr const char* kSearching = "Searching...";

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <typename T>
GameObject* ObjectOf(const Handle<T>& component) {
  // A handle that no longer resolves gives null, which SetShown passes over.
  T* c = component.Get();
  return c ? &c->gameObject() : nullptr;
}

void SetText(const Handle<ui::Text>& label, const std::string& text) {
  if (ui::Text* l = label.Get()) l->SetText(text);
}

}  // namespace

void MultiMatchPopup::SetChild() {
  Transform* root = &transform();
  imgBg = FindChildComponent<ui::Image>(root, "imgBg");
  imgVs = FindChildComponent<ui::Image>(root, "imgVs");
  imgFlag1 = FindChildComponent<ui::Image>(root, "pnlSide1/imgFlag1");
  lblName1 = FindChildComponent<ui::Text>(root, "pnlSide1/lblName1");
  imgFlag2 = FindChildComponent<ui::Image>(root, "pnlSide2/imgFlag2");
  lblName2 = FindChildComponent<ui::Text>(root, "pnlSide2/lblName2");
  imgSearch = FindChildComponent<ui::Image>(root, "pnlSide2/imgSearch");
  btnExit = FindChildComponent<ui::Button>(root, "btnExit");
  if (ui::Button* exit = btnExit.Get()) {
    Handle<MultiMatchPopup> self(this);
    // SetChild runs on each Initialize, so the old listener is removed first; otherwise one click
    // would run OnClickExit several times.
    exit->onClick.RemoveAllListeners();
    exit->onClick.AddListener([self] {
      if (MultiMatchPopup* popup = self.Get()) popup->OnClickExit();
    });
  }
}

void MultiMatchPopup::Initialize(const Options& options) {
  SetChild();
  // The current value is the default, so a later call can bring only what is new: WaitMatch passes
  // name2 and nation2, and the player's own side stays as it was.
  name1 = options.Get<std::string>("name1", name1);
  nation1 = options.Get<std::string>("nation1", nation1);
  name2 = options.Get<std::string>("name2", name2);
  nation2 = options.Get<std::string>("nation2", nation2);
  isWaiting = options.Get<bool>("isWaiting", isWaiting);
  mapIndex = options.Get<int>("mapIndex", mapIndex);
  if (name1.empty()) name1 = "ME";
  if (nation1.empty()) nation1 = "kr";
  StartSearchAnimation();
  Refresh();
}

void MultiMatchPopup::Refresh() {
  SetLockButton(false);
  ShowFlag(imgFlag1, nation1);
  SetText(lblName1, name1);
  if (!name2.empty()) {
    SetShown(ObjectOf(imgSearch), false);
    ShowFlag(imgFlag2, nation2);
    SetText(lblName2, name2);
    SetShown(ObjectOf(btnExit), false);
    // The lock is needed besides hiding the button, because the back key runs OnClickExit too.
    SetLockButton(true);
    Routines::Start(*this, StartMatch(static_cast<float>(static_cast<int>(MetaInfo::multiStartTime))));
    return;
  }
  SetShown(ObjectOf(imgSearch), true);
  ShowFlag(imgFlag2, "none");
  SetText(lblName2, kSearching);
  SetShown(ObjectOf(btnExit), true);
  // This wait is not cancelled when an opponent turns up; WaitMatch checks for that when it wakes.
  Routines::Start(*this, WaitMatch(static_cast<float>(static_cast<int>(MetaInfo::multiWaitTime))));
}

void MultiMatchPopup::ShowFlag(const Handle<ui::Image>& image, const std::string& nation) {
  ui::Image* flag = image.Get();
  if (!flag) return;
  std::shared_ptr<ui::Sprite> sprite = ui::Sprite::Load(FlagPath(nation));
  // A country we drew no flag for shows the empty flag rather than a placeholder.
  if (!sprite || sprite->placeholder) sprite = ui::Sprite::Load(FlagPath("none"));
  flag->SetSprite(sprite);
}

void MultiMatchPopup::StartSearchAnimation() {
  ui::Image* search = imgSearch.Get();
  // Initialize runs again when an opponent is found, and a second pair of sequences would then
  // move the same picture.
  if (!search || _searching) return;
  _searching = true;
  // The sway and the bob are two offsets of one place, so that neither undoes the other.
  struct Offset {
    Handle<Transform> target;
    Vec3 start;
    Vec2 value{0};
    void Apply() const {
      if (Transform* t = target.Get()) t->SetLocalPosition(start + Vec3(value, 0));
    }
  };
  auto offset = std::make_shared<Offset>(Offset{&search->transform(), search->transform().localPosition()});
  // Builds a tween of one axis of the offset, 0 for x and 1 for y. The lambdas share ownership of
  // the offset, which thus outlives this method for as long as the tweens need it.
  auto to = [offset](int axis, float end, float seconds) {
    return Tween::To<float>([offset, axis] { return offset->value[axis]; },
                            [offset, axis](const float& v) {
                              offset->value[axis] = v;
                              offset->Apply();
                            },
                            end, seconds);
  };
  _searchMove = Tween::NewSequence();
  // Sways 20 units out and back in 4 s, ending at 0 so that the repeat starts without a jump.
  _searchMove.Append(to(0, 20, 2).SetEase(Ease::InOutSine)).Append(to(0, 0, 2).SetEase(Ease::InOutSine));
  _searchMove.SetLoops(-1).SetTarget(&gameObject());
  _searchBob = Tween::NewSequence();
  // One bob goes to 5, to -5 and back to 0 in 2 s; two of them fill the same 4 s as the sway,
  // which keeps the loops in step.
  for (int twice = 0; twice < 2; ++twice) _searchBob.Append(to(1, 5, 0.5f)).Append(to(1, -5, 1)).Append(to(1, 0, 0.5f));
  _searchBob.SetLoops(-1).SetTarget(&gameObject());
}

Routine MultiMatchPopup::WaitMatch(float timer) {
  co_await WaitForSeconds(timer);
  // An opponent may have arrived during the wait, and isWaiting keeps the search open without a
  // computer opponent.
  if (!name2.empty() || isWaiting) co_return;
  AdaptManager::Instance()->SendGameExit();
  // This leads back through Refresh, which now finds name2 filled and starts the match.
  Initialize(Options().Set("name2", SubstituteOpponent::Name()).Set("nation2", SubstituteOpponent::Nation()));
}

Routine MultiMatchPopup::StartMatch(float timer) {
  co_await WaitForSeconds(timer);
  // -1 marks a match without a real opponent. A mapIndex of 4 loads stage 4 as a real match; -1
  // takes the stage from SubstituteOpponent.
  const bool isRealMulti = mapIndex != -1;
  const int stage = isRealMulti ? mapIndex : SubstituteOpponent::Stage();
  Options options;
  options.Set("name1", name1).Set("nation1", nation1).Set("name2", name2).Set("nation2", nation2);
  options.Set("isRealMulti", isRealMulti);
  SceneLoader::Instance()->SceneLoad(ScenePaths::Game, stage, GameMode::GM_MULTI, false, options);
}

void MultiMatchPopup::OnClickExit() {
  // Does nothing under another view or once the match is about to start, whether the call came
  // from the button or the back key.
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  if (ui::Button* exit = btnExit.Get()) MyUtils::PlayClickAction(&exit->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  AdaptManager::Instance()->SendGameExit();
  UIManager::Instance()->Hide(GetViewName());
}

void MultiMatchPopup::Hide() {
  // The sequences repeat, so they are ended here; clearing _searching lets the next Initialize
  // build them anew.
  _searchMove.Kill();
  _searchBob.Kill();
  _searching = false;
  ViewBase::Hide();
}

}  // namespace holm
