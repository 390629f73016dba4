/*
 * Runs each ad slot through IDLE, LOADING, LOADED and SHOWING. One field, remaining, serves both
 * as load time and as countdown, and it moves only when Advance is called. Listeners are told
 * after the slot has changed, so they see the new state.
 */
#include "game/services/HouseAdProvider.h"

#include <algorithm>

namespace holm {

HouseAdProvider::HouseAdProvider(float loadSeconds, float countdownSeconds)
    : _loadSeconds(std::max(0.f, loadSeconds)), _countdownSeconds(std::max(0.f, countdownSeconds)) {}

void HouseAdProvider::Load(Kind kind) {
  Ad& ad = Slot(kind);
  if (ad.state == State::SHOWING) return;
  ad = {State::LOADING, _loadSeconds};
}

bool HouseAdProvider::Show(Kind kind) {
  Ad& ad = Slot(kind);
  if (ad.state != State::LOADED) return false;
  // The medium rectangle stays up as long as its dialog does: it has no countdown.
  ad = {State::SHOWING, kind == Kind::MIDDLE ? 0.f : _countdownSeconds};
  if (_listener.paid) _listener.paid(kind);
  // A zero countdown never counts in AdvanceOne, so the reward has to be given here.
  if (kind == Kind::REWARD && ad.remaining <= 0 && _listener.earned) _listener.earned();
  return true;
}

bool HouseAdProvider::CanClose(Kind kind) const {
  const Ad& ad = Slot(kind);
  return ad.state == State::SHOWING && (kind != Kind::FULL || ad.remaining <= 0);
}

bool HouseAdProvider::Close(Kind kind) {
  if (!CanClose(kind)) return false;
  // A medium rectangle is only hidden: it stays loaded for the next dialog.
  Slot(kind) = {kind == Kind::MIDDLE ? State::LOADED : State::IDLE, 0.f};
  // The slot is already off SHOWING, so a listener may call Load from here without being ignored.
  if (_listener.closed) _listener.closed(kind);
  return true;
}

void HouseAdProvider::Advance(float seconds) {
  for (Kind kind : {Kind::MIDDLE, Kind::FULL, Kind::REWARD}) AdvanceOne(kind, seconds);
}

void HouseAdProvider::AdvanceOne(Kind kind, float seconds) {
  Ad& ad = Slot(kind);
  // Requiring remaining above 0 on a shown card makes the reward fire once, on the step that
  // reaches 0. With 1 second left, steps of 0.4 give 0.6, 0.2 and 0.
  const bool counting = ad.state == State::LOADING || (ad.state == State::SHOWING && ad.remaining > 0);
  if (!counting) return;
  ad.remaining = std::max(0.f, ad.remaining - seconds);
  if (ad.remaining > 0) return;
  if (ad.state == State::LOADING) {
    ad.state = State::LOADED;
    if (_listener.loaded) _listener.loaded(kind);
  } else if (kind == Kind::REWARD && _listener.earned) {
    _listener.earned();
  }
}

}  // namespace holm
