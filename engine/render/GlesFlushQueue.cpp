#include "engine/render/GlesFlushQueue.h"

#include <algorithm>

namespace holm {

namespace {
// A flush that has not finished within this is left behind rather than stalling the game.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;
}  // namespace

GlesFlushQueue::GlesFlushQueue(int inFlight) : _inFlight(std::max(inFlight, 1)) {}

GlesFlushQueue::~GlesFlushQueue() {
  for (GLsync fence : _fences) glDeleteSync(fence);
}

void GlesFlushQueue::Flush() {
  if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) _fences.push_back(fence);
  glFlush();
  while (unfinished() > _inFlight) WaitForOldest();
}

void GlesFlushQueue::WaitForOldest() {
  glClientWaitSync(_fences.front(), 0, kWaitNanoseconds);
  glDeleteSync(_fences.front());
  _fences.pop_front();
}

}  // namespace holm
