#pragma once
// What a suspended routine waits for; made by the functions below and used as `co_await NextFrame();`.
#include <functional>

namespace holm {

class Wait {
 public:
  enum class Kind {
    NextFrame,      // the next frame's routine pass
    ScaledSeconds,  // game time; never ends while the time scale is 0
    RealSeconds,    // real time, unaffected by the time scale
    EndOfFrame,     // after rendering, before deferred destroys
    Condition,      // checked once per frame until it holds
  };

  static Wait ForFrame() { return Wait(Kind::NextFrame); }
  static Wait ForSeconds(Kind clock, float seconds);
  static Wait ForEndOfFrame() { return Wait(Kind::EndOfFrame); }
  // Resumes once `condition()` returns `until`.
  static Wait ForCondition(std::function<bool()> condition, bool until);

  Kind kind() const { return _kind; }
  double seconds() const { return _seconds; }
  // Calls the condition; a missing condition counts as met.
  bool ConditionMet() const { return !_condition || _condition() == _until; }

 private:
  explicit Wait(Kind kind) : _kind(kind) {}

  Kind _kind;
  double _seconds = 0;
  std::function<bool()> _condition;
  bool _until = true;
};

inline Wait NextFrame() { return Wait::ForFrame(); }
inline Wait WaitForSeconds(float seconds) { return Wait::ForSeconds(Wait::Kind::ScaledSeconds, seconds); }
inline Wait WaitForSecondsRealtime(float seconds) { return Wait::ForSeconds(Wait::Kind::RealSeconds, seconds); }
inline Wait WaitForEndOfFrame() { return Wait::ForEndOfFrame(); }
inline Wait WaitUntil(std::function<bool()> condition) { return Wait::ForCondition(std::move(condition), true); }
inline Wait WaitWhile(std::function<bool()> condition) { return Wait::ForCondition(std::move(condition), false); }

}  // namespace holm
