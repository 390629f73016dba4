/*
 * Counts frames and their time in Update, and each time kRedrawSeconds has built up writes the
 * averages to the label and starts again from zero. Initialize takes that label from a template
 * copy; without one the counting goes on unseen.
 */
#include "game/ui/FrameRateDisplay.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"

namespace holm {

void FrameRateDisplay::Initialize() {
  if (_label) return;
  std::shared_ptr<Template> source = Template::Load(kTemplatePath);
  GameObject* copy = source ? TemplateInstantiator::Instantiate(*source, &transform()) : nullptr;
  if (!copy) {
    Log::Warn("FrameRateDisplay: no {} template; the frame rate is not shown", kTemplatePath);
    return;
  }
  _label = copy->GetComponentInChildren<ui::Text>();
}

void FrameRateDisplay::Update() {
  ++_frames;
  // Unscaled, so a changed time scale does not distort the rate.
  _seconds += Time::unscaledDeltaTime();
  if (_seconds < kRedrawSeconds) return;
  if (ui::Text* text = _label.Get()) text->SetText(Describe(_frames, _seconds));
  _frames = 0;
  _seconds = 0;
}

std::string FrameRateDisplay::Describe(int frames, float seconds) {
  // Keeps both divisions below from a zero divisor.
  if (frames <= 0 || seconds <= 0) return "-- FPS";
  char text[48];
  std::snprintf(text, sizeof text, "%.1f FPS  %.1f ms", frames / seconds, seconds * 1000 / frames);
  return text;
}

}  // namespace holm
