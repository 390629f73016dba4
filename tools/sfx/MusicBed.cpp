/*
 * Builds a loop by mixing notes onto a fixed-length stereo buffer, then adds the echo to a copy,
 * so _mix itself stays dry.
 */
#include "MusicBed.h"

#include <cmath>
#include <vector>

namespace holm::sfx {

MusicBed::MusicBed(double bpm, int beats) : _bpm(bpm), _mix(beats * 60.0 / bpm, 2) {}

void MusicBed::Place(double beat, const Signal& note, float gain, float pan) {
  _mix.Mix(note, beat * beatSeconds(), gain, pan, true);
}

Signal MusicBed::Finish(double delayBeats, float feedback, float wetMix, float peak) const {
  const size_t length = _mix.frames();
  // At 120 bpm, 0.75 beats is 0.375 s, or 16538 frames. The delay must come to at least one frame,
  // since the index wraps by it.
  const size_t delay = static_cast<size_t>(std::llround(delayBeats * beatSeconds() * Signal::kRate));
  std::vector<float> left(delay, 0.f), right(delay, 0.f);
  Signal out = _mix;
  size_t at = 0;
  // Two passes over the loop: the first fills the delay lines with the loop's own tail.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < length; ++i) {
      const float in = 0.5f * (_mix.at(i, 0) + _mix.at(i, 1));
      const float outLeft = left[at], outRight = right[at];
      // Only the left line takes input; the right is fed by the left, so echoes alternate sides
      // and shrink by feedback at each crossing.
      left[at] = in + feedback * outRight;
      right[at] = feedback * outLeft;
      at = (at + 1) % delay;
      if (pass == 1) {
        out.at(i, 0) += wetMix * outLeft;
        out.at(i, 1) += wetMix * outRight;
      }
    }
  out.NormalizePeak(peak);
  return out;
}

}  // namespace holm::sfx
