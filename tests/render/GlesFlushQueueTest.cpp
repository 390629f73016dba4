// The flush queue on a real offscreen GLES context (llvmpipe where there is no GPU).
#include <gtest/gtest.h>

#include "engine/render/GlesContext.h"
#include "engine/render/GlesFlushQueue.h"

using namespace holm;

namespace {

// Full-screen clears of a large target: real rasteriser work behind every flush.
void SubmitWork() {
  for (int i = 0; i < 8; ++i) {
    glClearColor(i / 8.f, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

bool Signalled(GLsync fence) {
  GLint status = 0;
  glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
  return status == GL_SIGNALED;
}

}  // namespace

TEST(GlesFlushQueue, KeepsNoMoreThanItsLimitUnfinishedAndEverythingOlderIsDone) {
  WindowOptions options;
  options.width = 2048;
  options.height = 2048;
  options.offscreen = true;
  options.resizable = false;
  auto window = Window::Create(options);
  auto context = window ? GlesContext::Create(*window) : nullptr;
  if (!context) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here";

  for (const int limit : {1, 2, 3}) {
    GlesFlushQueue queue(limit);
    SubmitWork();
    GLsync before = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    for (int flush = 1; flush <= limit + 3; ++flush) {
      SubmitWork();
      queue.Flush();
      EXPECT_LE(queue.unfinished(), limit) << "limit " << limit << ", flush " << flush;
    }
    // The flushes beyond the limit were waited for, so work submitted before them is finished.
    EXPECT_TRUE(Signalled(before)) << "limit " << limit;
    glDeleteSync(before);
  }
}
