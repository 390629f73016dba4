#pragma once
// The debug frame-rate display: frames per second and the mean frame time, over the top left
// corner of every scene, redrawn twice a second. Started at start-up when the debug switch is on.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/MonoSingleton.h"

namespace holm {

class FrameRateDisplay : public MonoSingleton<FrameRateDisplay> {
 public:
  static constexpr const char* kTemplatePath = "UI/FrameRateDisplay";
  static constexpr float kRedrawSeconds = 0.5f;

  // Puts its own canvas, which outlives scene changes, under its object.
  void Initialize() override;
  void Update() override;

  // "60.0 FPS  16.7 ms"
  static std::string Describe(int frames, float seconds);
  const ui::Text* label() const { return _label.Get(); }

 private:
  Handle<ui::Text> _label;
  int _frames = 0;
  float _seconds = 0;
};

}  // namespace holm
