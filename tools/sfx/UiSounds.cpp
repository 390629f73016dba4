/*
 * Synthesises the interface sounds, mostly by layering short instrument voices. A layered sound
 * starts as a mono signal long enough for its last voice, gets the voices mixed in at start times
 * in seconds with a gain, and goes through Finished, which sets the level and fades the end. Gains
 * therefore only set the balance inside one sound, while the peak given to Finished decides how
 * loud it comes out. Notes are MIDI numbers turned into hertz by F, so 12 steps make an octave.
 */
#include "UiSounds.h"

#include <cmath>

#include "Envelope.h"
#include "Instruments.h"

namespace holm::sfx {

namespace {

using Wave = Oscillator::Wave;

double F(int midi) { return Instruments::Midi(midi); }

// A steady tone with a soft octave above, held for `hold` seconds and then let go.
Signal Beep(double frequency, double seconds, double hold, double release) {
  Signal out(seconds, 1);
  const Envelope env = Envelope::Adsr(0.004, 0.04, 0.8, hold, release);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    const double x = 2.0 * M_PI * frequency * t;
    out.at(i, 0) = env.At(t) * static_cast<float>(std::sin(x) + 0.2 * std::sin(2 * x));
  }
  return out;
}

// A rounded square-ish tone: odd harmonics, falling off fast.
Signal Chip(double frequency, double seconds, double decay) {
  Signal out(seconds, 1);
  const Envelope env = Envelope::Percussive(0.002, decay);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    const double x = 2.0 * M_PI * frequency * t;
    out.at(i, 0) = env.At(t) * static_cast<float>(std::sin(x) + 0.25 * std::sin(3 * x) + 0.08 * std::sin(5 * x));
  }
  // Coin mixes this tone into a longer signal, where an abrupt end would click, so the tone fades
  // out by itself before Finished sees the sum.
  out.FadeOut(0.005);
  return out;
}

// Takes the signal by value and works on that copy. The level is set over the whole sound first;
// the fade then takes the last 6 ms down without raising the peak.
Signal Finished(Signal s, float peak) {
  s.NormalizePeak(peak);
  s.FadeOut(0.006);
  return s;
}

}  // namespace

Signal UiSounds::ConfirmClick() {
  Signal out(0.06, 1);
  out.Mix(Instruments::Blip(1900, 1500, 0.06, 0.012, Wave::Sine), 0);
  // Twice the frequencies of the first blip, so it rides an octave above, and at half the length
  // it only brightens the attack.
  out.Mix(Instruments::Blip(3800, 3000, 0.03, 0.005, Wave::Sine), 0, 0.15f);
  return Finished(out, 0.55f);
}

Signal UiSounds::CancelClick() {
  Signal out(0.07, 1);
  out.Mix(Instruments::Blip(1000, 700, 0.07, 0.015, Wave::Sine), 0);
  out.Mix(Instruments::Blip(2000, 1400, 0.04, 0.006, Wave::Triangle), 0, 0.12f);
  return Finished(out, 0.55f);
}

Signal UiSounds::Purchase() {
  Signal out(0.8, 1);
  out.Mix(Instruments::Bell(F(83), 0.6), 0);
  out.Mix(Instruments::Bell(F(88), 0.7), 0.07);
  out.Mix(Instruments::Bell(F(100), 0.3, 0.6), 0.14, 0.3f);
  out.Mix(Instruments::Bell(F(103), 0.25, 0.6), 0.2, 0.2f);
  return Finished(out, 0.65f);
}

Signal UiSounds::Success() {
  Signal out(1.8, 1);
  const int notes[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) out.Mix(Instruments::Pluck(F(notes[i]), 0.5), 0.11 * i, 0.8f);
  // The bell lands at 0.33 s, the next step of the 0.11 s arpeggio, an octave above its first note
  // (84 against 72). It lasts until 1.73 s, inside the 1.8 s signal.
  out.Mix(Instruments::Bell(F(84), 1.4, 0.7, 1.0), 0.33);
  for (int note : notes) out.Mix(Instruments::Pluck(F(note), 1.4), 0.33, 0.35f);
  return Finished(out, 0.7f);
}

Signal UiSounds::Fail() {
  Signal out(1.5, 1);
  const int notes[] = {67, 66, 65};
  const double starts[] = {0.0, 0.28, 0.56};
  const double gates[] = {0.22, 0.22, 0.7};
  for (int n = 0; n < 3; ++n) {
    // The extra 0.2 s holds the release after the gate. The first note thus lasts 0.42 s and
    // overlaps the second, which starts at 0.28 s, by 0.14 s; the last ends at 0.56 + 0.9 = 1.46
    // s.
    Signal tone(gates[n] + 0.2, 1);
    Oscillator osc(Wave::Square);
    const Envelope env = Envelope::Adsr(0.01, 0.08, 0.7, gates[n], 0.2);
    double low = 0;
    for (size_t i = 0; i < tone.frames(); ++i) {
      const double t = static_cast<double>(i) / Signal::kRate;
      // Only the last note wavers, by 1.2 percent five times a second.
      const double vibrato = n == 2 ? 1.0 + 0.012 * std::sin(2.0 * M_PI * 5.0 * t) : 1.0;
      // One-pole low pass keeps the square soft.
      low += 0.12 * (osc.Next(F(notes[n]) * vibrato) - low);
      tone.at(i, 0) = env.At(t) * static_cast<float>(low);
    }
    out.Mix(tone, starts[n]);
  }
  return Finished(out, 0.6f);
}

Signal UiSounds::StarEarned() {
  Signal out(0.7, 1);
  out.Mix(Instruments::Bell(F(81), 0.6), 0);
  out.Mix(Instruments::Bell(F(86), 0.45, 0.7), 0.05, 0.4f);
  out.Mix(Instruments::Bell(F(90), 0.35, 0.6), 0.1, 0.3f);
  return Finished(out, 0.6f);
}

Signal UiSounds::CarSelected() {
  Signal out(0.4, 1);
  out.Mix(Instruments::Pluck(F(79), 0.3), 0);
  out.Mix(Instruments::Pluck(F(86), 0.32), 0.08);
  out.Mix(Instruments::Whoosh(600, 2000, 0.25, 7), 0, 0.25f);
  return Finished(out, 0.6f);
}

Signal UiSounds::TitleSwoosh() {
  Signal out(1.3, 1);
  out.Mix(Instruments::Whoosh(250, 3000, 0.9, 11), 0, 0.8f);
  // The chimes start 0.05 s before the whoosh ends, so there is no gap, and they end with the
  // signal at 1.3 s.
  for (int note : {88, 92, 95}) out.Mix(Instruments::Bell(F(note), 0.45, 0.5), 0.85, 0.25f);
  return Finished(out, 0.6f);
}

// Hold and release add up to 0.24 s, which leaves room inside the 0.3 s signal.
Signal UiSounds::CountdownBeep() { return Finished(Beep(F(81), 0.3, 0.12, 0.12), 0.6f); }

Signal UiSounds::GoBeep() { return Finished(Beep(F(88), 0.6, 0.3, 0.25), 0.65f); }

Signal UiSounds::StarLost() { return Finished(Instruments::Blip(1100, 440, 0.4, 0.12, Wave::Triangle), 0.5f); }

Signal UiSounds::Ding() {
  Signal out(0.8, 1);
  out.Mix(Instruments::Bell(F(84), 0.7), 0);
  out.Mix(Instruments::Bell(F(88), 0.7), 0.09);
  return Finished(out, 0.6f);
}

Signal UiSounds::Coin() {
  Signal out(0.45, 1);
  out.Mix(Chip(F(83), 0.08, 0.05), 0);
  // Starts 0.01 s before the first tone ends, so the two join up, and ends with the signal at 0.45
  // s.
  out.Mix(Chip(F(88), 0.38, 0.1), 0.07);
  return Finished(out, 0.55f);
}

Signal UiSounds::Life() {
  Signal out(0.6, 1);
  const int notes[] = {84, 88, 91};
  // Equal start and end frequencies keep a blip at one pitch. The last note is held longer, from
  // 0.16 to 0.56 s.
  for (int i = 0; i < 3; ++i)
    out.Mix(Instruments::Blip(F(notes[i]), F(notes[i]), i == 2 ? 0.4 : 0.15, i == 2 ? 0.12 : 0.05, Wave::Triangle),
            0.08 * i);
  out.Mix(Instruments::Bell(F(103), 0.35, 0.5), 0.16, 0.2f);
  return Finished(out, 0.55f);
}

Signal UiSounds::Fanfare() {
  Signal out(2.0, 1);
  const int run[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) out.Mix(Instruments::Brass(F(run[i]), 0.1, 0.06), 0.14 * i, 0.7f);
  // The chord falls on the next step of the run, 3 * 0.14 = 0.42 s, with its top note 79 louder so
  // that it leads.
  for (int note : {79, 76, 72}) out.Mix(Instruments::Brass(F(note), 1.1, 0.4), 0.42, note == 79 ? 0.8f : 0.45f);
  out.Mix(Instruments::Bell(F(91), 0.9, 0.6), 0.42, 0.2f);
  return Finished(out, 0.7f);
}

Signal UiSounds::ItemUsed() {
  Signal out(0.9, 1);
  const int notes[] = {84, 86, 88, 91, 93, 96};
  for (int i = 0; i < 6; ++i) out.Mix(Instruments::Bell(F(notes[i]), 0.4, 0.6), 0.06 * i, 0.35f);
  out.Mix(Instruments::Whoosh(800, 5000, 0.6, 23), 0, 0.3f);
  return Finished(out, 0.6f);
}

}  // namespace holm::sfx
