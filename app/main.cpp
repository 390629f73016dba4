// holmtrace: the game.
#include <cstdio>

#include "app/AutoplayRun.h"
#include "app/GameComponents.h"
#include "engine/app/launch/App.h"

int main(int argc, char** argv) {
  const auto parsed = holm::AppOptions::Parse({argv + 1, argv + argc});
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "holmtrace: %s\nRun \"holmtrace --help\" to see the options.\n", parsed.error.c_str());
    return holm::AppOptions::kBadCommandLine;
  }
  if (parsed.options.help) {
    std::fputs(holm::AppOptions::Usage().c_str(), stdout);
    return 0;
  }
  holm::AppOptions options = parsed.options;
  const bool autoplay = !options.autoplay.empty();
  // Applies only when no frame count was given: 60 * 400 = 24000 frames, so a run without a result
  // still ends.
  if (autoplay && !options.frames) options.frames = holm::AutoplayRun::kFrameBudget;
  holm::App app(options, {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  if (!holm::PrepareGame(app)) {
    std::fprintf(stderr, "holmtrace: %s\n", holm::NoSuchStage("--stage", options.stage).c_str());
    return holm::AppOptions::kBadCommandLine;
  }
  // Comes after PrepareGame, which would otherwise replace this start scene with its own.
  holm::AutoplayRun* run = autoplay ? holm::PrepareAutoplay(app) : nullptr;
  if (autoplay && !run) {
    std::fprintf(stderr, "holmtrace: %s\n", holm::NoSuchStage("--autoplay", options.autoplay).c_str());
    return holm::AppOptions::kBadCommandLine;
  }
  const int code = app.Run();
  // Prints a not-won line if the run stopped without a result, and nothing if one is already
  // printed. `app` owns `run`, so it must still be alive here.
  if (run) run->Finish();
  return code;
}
