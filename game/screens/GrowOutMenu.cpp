/*
 * Animates a view's panel growing out of a point while the view fades in, and shrinking back while
 * it fades out. Bind must come first, as it supplies the handles and the rest position; Open and
 * Close then both hand their end values to Run. One flag, _animating, lets a single animation run
 * at a time.
 */
#include "game/screens/GrowOutMenu.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/ui/ViewBase.h"

namespace holm {

void GrowOutMenu::Bind(ViewBase& view) {
  _owner = &view;
  _group = view.gameObject().GetComponent<ui::CanvasGroup>();
  if (!_group) _group = view.gameObject().AddComponent<ui::CanvasGroup>();
  _panel = ViewBase::FindChildObject(&view.transform(), "imgPopup");
  // In mid-animation the panel is somewhere between its two ends, so its position then must not
  // become the rest position.
  if (GameObject* panel = _panel.Get(); panel && !_animating) _rest = panel->transform().localPosition();
}

// Puts the view in its start state before Run, whose tweens only name end values. When refused
// with false, done is dropped and never called.
bool GrowOutMenu::Open(LambdaFunc done) {
  if (_animating) return false;
  if (ui::CanvasGroup* group = _group.Get()) group->alpha = 0;
  if (GameObject* panel = _panel.Get()) {
    panel->transform().SetLocalPosition(_origin);
    panel->transform().SetLocalScale(Vec3(kStartScale));
  }
  return Run(1, _rest, 1, std::move(done));
}

bool GrowOutMenu::Close(LambdaFunc done) {
  if (_animating) return false;
  return Run(0, _origin, kStartScale, std::move(done));
}

bool GrowOutMenu::Run(float alpha, const Vec3& position, float scale, LambdaFunc done) {
  _animating = true;
  Handle<ui::CanvasGroup> group = _group;
  Sequence sequence = Tween::NewSequence();
  sequence.Append(Tween::To<float>(
      [group] {
        const ui::CanvasGroup* kept = group.Get();
        return kept ? kept->alpha : 0.f;
      },
      [group](const float& a) {
        if (ui::CanvasGroup* kept = group.Get()) kept->alpha = a;
      },
      alpha, kAnimationTime));
  // Joined tweens run alongside the fade, so all three end together after kAnimationTime; without
  // a panel only the fade runs.
  if (GameObject* panel = _panel.Get()) {
    sequence.Join(Tween::LocalMove(panel->transform(), position, kAnimationTime));
    sequence.Join(Tween::Scale(panel->transform(), scale, kAnimationTime));
  }
  // The menu lives in its view: a view destroyed mid-animation takes the sequence with it.
  Handle<ViewBase> owner = _owner;
  sequence.AppendCallback([this, owner, done = std::move(done)] {
    // The owner is tested before any member is touched, since `this` dies with the view.
    if (!owner) return;
    // Reset before done runs, so done may itself call Open or Close.
    _animating = false;
    if (done) done();
  });
  sequence.SetTarget(owner.Get());
  return true;
}

}  // namespace holm
