#pragma once
// Our own ads: cards for this game's cars and modes instead of a network's. Each of the three ads
// loads for a set time, is shown once, runs its countdown, and is closed by the player. Only a
// rewarded card that ran its countdown to the end earns the reward. Every show is a paid
// impression worth nothing, reported like a network's.
#include <array>
#include <functional>
#include <string>

namespace holm {

class HouseAdProvider {
 public:
  enum class Kind { MIDDLE = 0, FULL = 1, REWARD = 2 };
  static constexpr const char* kNetwork = "HouseAdProvider";

  struct Listener {
    std::function<void(Kind)> loaded;
    std::function<void(Kind)> closed;
    std::function<void()> earned;
    std::function<void(Kind)> paid;
  };

  HouseAdProvider(float loadSeconds, float countdownSeconds);

  void SetListener(Listener listener) { _listener = std::move(listener); }

  // Starts loading again; an ad on screen is left alone.
  void Load(Kind kind);
  bool IsLoaded(Kind kind) const { return Slot(kind).state == State::LOADED; }
  bool IsShowing(Kind kind) const { return Slot(kind).state == State::SHOWING; }
  // Shows a loaded ad; false otherwise.
  bool Show(Kind kind);
  // Seconds of the countdown left on a shown card.
  float Remaining(Kind kind) const { return Slot(kind).remaining; }
  // An interstitial can be closed once its countdown ran out; a rewarded card at any time, which
  // forfeits the reward before the end.
  bool CanClose(Kind kind) const;
  // False when the card cannot be closed yet. A closed medium rectangle stays loaded.
  bool Close(Kind kind);
  // Real time passes: loads finish, countdowns run.
  void Advance(float seconds);

 private:
  enum class State { IDLE, LOADING, LOADED, SHOWING };
  struct Ad {
    State state = State::IDLE;
    float remaining = 0;
  };

  Ad& Slot(Kind kind) { return _ads[static_cast<size_t>(kind)]; }
  const Ad& Slot(Kind kind) const { return _ads[static_cast<size_t>(kind)]; }
  void AdvanceOne(Kind kind, float seconds);

  float _loadSeconds;
  float _countdownSeconds;
  std::array<Ad, 3> _ads;
  Listener _listener;
};

}  // namespace holm
