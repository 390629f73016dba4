// holm_camerashots: the game as holmtrace runs it, staged for pictures of the camera views.
//   SDL_VIDEODRIVER=offscreen holm_camerashots --stage N --screenshot out.png --frames F --data-dir D
//       [--place-at FRAME --place X,Z,HEADING]... [--effect-at FRAME --effect NAME] [--end-at FRAME]
// The camera kind comes from D's device settings (Json/hardwareInfo.json, "cameraType"). --place moves
// the car onto the ground at that point and heading; --effect plays "Prefabs/Particle/" + NAME on the
// car; --end-at ends the run so the camera circles the car.
#include <cstdio>
#include <memory>

#include "app/GameComponents.h"
#include "engine/app/launch/App.h"
#include "tools/camerashots/ShotDirector.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  holm::ShotPlan plan;
  std::string error;
  if (!holm::ShotPlan::Extract(args, plan, error)) {
    std::fprintf(stderr, "holm_camerashots: %s\n", error.c_str());
    return holm::AppOptions::kBadCommandLine;
  }
  const auto parsed = holm::AppOptions::Parse(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "holm_camerashots: %s\n", parsed.error.c_str());
    return holm::AppOptions::kBadCommandLine;
  }
  if (parsed.options.help) {
    std::fputs(holm::AppOptions::Usage().c_str(), stdout);
    return 0;
  }
  holm::App app(parsed.options, {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  holm::PrepareGame(app);
  app.AddSystem(std::make_unique<holm::ShotDirector>(plan));
  return app.Run();
}
