#pragma once
// The music beds: short seamless loops of soft chords, bass and plucked arpeggios.
#include "Signal.h"

namespace holm::sfx {

class MusicTracks {
 public:
  // Lobby theme: C, G, Am, F at 120 bpm, 16 s.
  static Signal LobbyTheme();
  // Lobby lounge: Fmaj7, Em7, Dm7, Cmaj7 at 80 bpm, 12 s.
  static Signal LobbyLounge();
  // Under a run: a quiet pulsing groove, Am, F, C, G at 120 bpm, 8 s.
  static Signal DrivingGroove();
};

}  // namespace holm::sfx
