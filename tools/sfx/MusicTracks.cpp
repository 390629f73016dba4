/*
 * Composes three loops by placing rendered notes on a MusicBed, chord by chord. Each track sizes
 * its bed as the chord count times the beats per chord, 4 * 8 or 4 * 4, so a change to one needs a
 * change to the other. Notes may ring past the last beat, since Place wraps them. Finish comes
 * last, as it returns an echoed, scaled copy of what has been placed.
 */
#include "MusicTracks.h"

#include <utility>
#include <vector>

#include "Instruments.h"
#include "MusicBed.h"

namespace holm::sfx {

namespace {

struct Chord {
  int bass;
  std::vector<int> notes;
};

// Beat and length of the bass notes in each bar of the lobby theme.
constexpr std::pair<double, double> kBassPattern[] = {{0.0, 1.4}, {1.5, 0.4}, {2.0, 1.4}, {3.5, 0.4}};

double F(int midi) { return Instruments::Midi(midi); }

// The gate ends 0.05 s before the next chord, but the 0.9 s release carries on under it. Eight
// beats at 120 bpm give a gate of 3.95 s and a sound lasting 4.85 s, 0.85 s into the following
// chord.
void PlacePad(MusicBed& bed, double beat, const Chord& chord, double beats, float gain) {
  for (int note : chord.notes) bed.Place(beat, Instruments::Pad(F(note), bed.Beats(beats) - 0.05, 0.9), gain);
}

}  // namespace

Signal MusicTracks::LobbyTheme() {
  const std::vector<Chord> chords = {{48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}};
  MusicBed bed(120, 32);
  for (size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    const double start = 8.0 * c;
    PlacePad(bed, start, chord, 8, 0.13f);
    // Climbs the chord an octave up, touches its first note two octaves up and comes back: the C
    // chord gives 72, 76, 79, 84, 79, 76, 72, 76.
    const int arp[8] = {chord.notes[0] + 12, chord.notes[1] + 12, chord.notes[2] + 12, chord.notes[0] + 24,
                        chord.notes[2] + 12, chord.notes[1] + 12, chord.notes[0] + 12, chord.notes[1] + 12};
    for (int bar = 0; bar < 2; ++bar) {
      const double b = start + 4.0 * bar;
      for (auto [at, beats] : kBassPattern)
        bed.Place(b + at, Instruments::Bass(F(chord.bass), bed.Beats(beats)), 0.35f);
      for (int e = 0; e < 8; ++e)
        bed.Place(b + 0.5 * e, Instruments::Pluck(F(arp[e]), 0.9), bar == 0 ? 0.12f : 0.08f, e % 2 ? 0.3f : -0.3f);
      for (int k = 0; k < 4; k += 2) bed.Place(b + k, Instruments::Kick(), 0.22f);
      // The seed changes with beat, bar and chord, so the hits are not copies of one another.
      for (int s = 0; s < 4; ++s)
        bed.Place(b + s + 0.5, Instruments::Shaker(101 + 7 * s + 13 * bar + 31 * c), 0.05f, 0.4f);
    }
  }
  return bed.Finish(0.75, 0.3f, 0.22f, 0.6f);
}

Signal MusicTracks::LobbyLounge() {
  const std::vector<Chord> chords = {
      {41, {53, 57, 60, 64}}, {40, {52, 55, 59, 62}}, {38, {50, 53, 57, 60}}, {36, {48, 52, 55, 59}}};
  MusicBed bed(80, 16);
  for (size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    const double start = 4.0 * c;
    PlacePad(bed, start, chord, 4, 0.1f);
    bed.Place(start, Instruments::Bass(F(chord.bass), bed.Beats(1.8)), 0.38f);
    bed.Place(start + 2.5, Instruments::Bass(F(chord.bass), bed.Beats(1.2)), 0.3f);
    for (double comp : {1.5, 3.0})
      for (int note : chord.notes) bed.Place(start + comp, Instruments::Pluck(F(note + 12), 1.2), 0.06f, 0.2f);
    bed.Place(start + 0.5, Instruments::Bell(F(chord.notes.back() + 12), 2.0, 0.5, 1.0), 0.14f, -0.25f);
    for (int e = 0; e < 8; ++e)
      bed.Place(start + 0.5 * e, Instruments::Shaker(211 + 5 * e + 17 * c), e % 2 ? 0.045f : 0.025f, 0.35f);
  }
  return bed.Finish(0.75, 0.35f, 0.25f, 0.55f);
}

Signal MusicTracks::DrivingGroove() {
  const std::vector<Chord> chords = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
  MusicBed bed(120, 16);
  for (size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    const double start = 4.0 * c;
    PlacePad(bed, start, chord, 4, 0.06f);
    for (int e = 0; e < 8; ++e) {
      // The 0.16 s gate plus Bass's 0.08 s release ends just inside the 0.25 s step, which keeps
      // the notes separate.
      bed.Place(start + 0.5 * e, Instruments::Bass(F(chord.bass), 0.16), e % 2 ? 0.22f : 0.3f);
      bed.Place(start + 0.5 * e + 0.25, Instruments::Shaker(307 + 3 * e + 11 * c), 0.05f, 0.3f);
    }
    for (int k = 0; k < 4; ++k) bed.Place(start + k, Instruments::Kick(), 0.28f);
    // Plays only in the second half of the bar, where e % 3 picks notes 1, 2, 0, 1.
    for (int e = 4; e < 8; ++e)
      bed.Place(start + 0.5 * e, Instruments::Pluck(F(chord.notes[e % 3] + 12), 0.6), 0.06f, e % 2 ? 0.35f : -0.35f);
  }
  return bed.Finish(0.75, 0.25f, 0.18f, 0.45f);
}

}  // namespace holm::sfx
