#pragma once
// Hands submitted work to the rasteriser while keeping only a few flushes unfinished. A software
// rasteriser bins each flush into a scene of its own and keeps every scene's memory until that
// scene is reused; left unchecked, submission runs ahead and the scenes pile up (tens of MB).
#include <GLES3/gl3.h>

#include <deque>

namespace holm {

class GlesFlushQueue {
 public:
  explicit GlesFlushQueue(int inFlight = kDefaultInFlight);
  ~GlesFlushQueue();
  GlesFlushQueue(const GlesFlushQueue&) = delete;
  GlesFlushQueue& operator=(const GlesFlushQueue&) = delete;

  // Flushes, then waits until no more than `inFlight` flushes are unfinished.
  void Flush();
  int unfinished() const { return static_cast<int>(_fences.size()); }

  // Two keep the rasteriser busy with one flush while the next is being submitted.
  static constexpr int kDefaultInFlight = 2;

 private:
  void WaitForOldest();

  int _inFlight;
  std::deque<GLsync> _fences;
};

}  // namespace holm
