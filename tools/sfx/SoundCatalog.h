#pragma once
// Every sound the game plays, by resource path, with what it is and how it is made.
#include <functional>
#include <string>
#include <vector>

#include "Signal.h"

namespace holm::sfx {

struct SoundEntry {
  std::string path;         // resource path without extension: "Sounds/SFX/GU1"
  std::string description;  // what the sound is, for docs/sounds.md
  bool loop = false;        // made to be played looping, seamless end to start
  std::function<Signal()> render;
};

class SoundCatalog {
 public:
  static const std::vector<SoundEntry>& All();
};

}  // namespace holm::sfx
