#pragma once
// An effect queued to play after a delay.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace holm {

struct ClipInfo {
  float delay = 0;  // seconds of real time still to wait
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pan = 0;  // -1 .. 1
  bool loop = false;
};

}  // namespace holm
