#pragma once
// A stereo music loop on a beat grid. Notes are placed by beat; a note that rings past the end of the
// loop continues at its start, and the echo is wrapped the same way, so the loop has no seam.
#include "Signal.h"

namespace holm::sfx {

class MusicBed {
 public:
  MusicBed(double bpm, int beats);

  double beatSeconds() const { return 60.0 / _bpm; }
  // Seconds of `beats` beats, for note lengths.
  double Beats(double beats) const { return beats * beatSeconds(); }
  // Mixes `note` (rendered from time 0) in at `beat`.
  void Place(double beat, const Signal& note, float gain, float pan = 0);
  // Adds a ping-pong echo of `delayBeats` and returns the loop scaled to `peak`.
  Signal Finish(double delayBeats, float feedback, float wetMix, float peak) const;

 private:
  double _bpm;
  Signal _mix;
};

}  // namespace holm::sfx
