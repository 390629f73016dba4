/*
 * Plays the logo as one tween sequence of wait, fade and callback, and leaves the choice of the
 * next scene to FirstRunRoute.
 */
#include "game/screens/IntroView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/screens/FirstRunRoute.h"

namespace holm {

void IntroView::Initialize(const Options&) {
  // Stops the sequence of an earlier Initialize, which SetTarget below ties to this view;
  // otherwise IntroEnd could run twice.
  Tween::Kill(this);
  auto* background = FindChildComponent<ui::Image>(&transform(), "imgBg");
  auto* logo = FindChildComponent<ui::Image>(&transform(), "imgBg/imgIcon");
  Sequence sequence = Tween::NewSequence();
  sequence.AppendInterval(kLogoTime);
  // A view without its images still waits the same time before it moves on.
  if (background)
    sequence.Append(Tween::Color(*background, Vec4(0, 0, 0, 1), kFadeTime));
  else
    sequence.AppendInterval(kFadeTime);
  // Join runs beside the step just appended, so the total stays 3 + 0.5 = 3.5 seconds.
  if (logo) sequence.Join(Tween::Fade(*logo, 0, kFadeTime));
  Handle<IntroView> self(this);
  sequence.AppendCallback([self] {
    if (IntroView* view = self.Get()) view->IntroEnd();
  });
  sequence.SetTarget(this);
}

std::string IntroView::NextScenePath() { return FirstRunRoute::NextScene(FirstRunStep::Intro); }

void IntroView::IntroEnd() { FirstRunRoute::GoOn(FirstRunStep::Intro); }

}  // namespace holm
