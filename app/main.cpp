// holmtrace: the game.
#include <cstdio>

#include "app/GameComponents.h"
#include "engine/app/launch/App.h"

int main(int argc, char** argv) {
  const auto parsed = holm::AppOptions::Parse({argv + 1, argv + argc});
  // A bad command line ends here with its own exit code, before an App exists; the message goes to
  // stderr, while requested help goes to stdout and returns 0.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "holmtrace: %s\nRun \"holmtrace --help\" to see the options.\n", parsed.error.c_str());
    return holm::AppOptions::kBadCommandLine;
  }
  if (parsed.options.help) {
    std::fputs(holm::AppOptions::Usage().c_str(), stdout);
    return 0;
  }
  holm::App app(parsed.options, {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  // Must come before Run, since it registers the types and sets the start scene.
  holm::PrepareGame(app);
  return app.Run();
}
