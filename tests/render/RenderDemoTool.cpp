// render_demo: renders N frames of a demo scene offscreen and writes the last one as PNG.
//   render_demo [--scene lit|ghost|mirror|bench] [--frames N] [--size WxH] [--out file.png]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RenderDemoScenes.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"

using namespace holm;

// Exits with 0 once the picture is saved, 1 when there is no context or saving fails, and 2 for a
// bad size or an unknown scene.
int main(int argc, char** argv) {
  std::string scene = "lit", out = "render_demo.png";
  int frames = 3, width = 1280, height = 720;
  for (int i = 1; i + 1 < argc; i += 2) {
    // Arguments are taken in pairs. A frame count of 0, or one atoi cannot read, becomes 1, so
    // there is a last frame to save.
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--scene")
      scene = value;
    else if (key == "--frames")
      frames = std::max(1, std::atoi(value.c_str()));
    else if (key == "--out")
      out = value;
    else if (key == "--size" && std::sscanf(value.c_str(), "%dx%d", &width, &height) != 2) {
      // Both numbers must be read: "640x" yields only one and ends here.
      std::fprintf(stderr, "bad --size %s\n", value.c_str());
      return 2;
    }
  }
  RenderDemoScenes::Prepare();
  Engine engine;
  auto system = RenderSystem::CreateOffscreen(width, height);
  if (!system) {
    std::fprintf(stderr, "no offscreen OpenGL ES 3 context\n");
    return 1;
  }
  engine.AddSystem(system.get());
  if (!RenderDemoScenes::Build(scene)) {
    std::fprintf(stderr, "unknown scene %s\n", scene.c_str());
    return 2;
  }
  engine.RunFrames(frames);
  const FrameStats& stats = system->lastFrameStats();
  std::printf("%s: %d draw calls, %d views, %d instances, %d triangles\n", scene.c_str(), stats.drawCalls, stats.views,
              stats.instances, stats.triangles);
  const bool saved = system->SaveScreenshot(out);
  // The engine was given a raw pointer and outlives the system, which is declared later and so
  // destroyed first.
  engine.RemoveSystem(system.get());
  return saved ? 0 : 1;
}
