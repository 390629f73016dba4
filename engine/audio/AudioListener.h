#pragma once
// The ear of the scene. Sources are 2-D, so the listener's place does not matter; what it carries is
// the listener-wide volume and pause, which every source follows unless it ignores them.
#include "engine/scene/Component.h"

namespace holm {

class AudioListener : public Behaviour {
 public:
  // 0..1, multiplies the volume of every source that does not ignore it; 1 without an audio system.
  static float volume();
  static void SetVolume(float volume);
  // Pauses every source that does not ignore the listener's pause; their positions stay.
  static bool pause();
  static void SetPause(bool pause);
};

}  // namespace holm
