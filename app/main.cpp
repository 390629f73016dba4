// holmtrace: the game.
#include <cstdio>

#include "engine/app/launch/App.h"
#include "engine/template/TemplateSceneBuilder.h"
#include "game/shell/IntroScene.h"
#include "game/shell/ShellComponents.h"
#include "game/shell/StageEntry.h"
#include "game/stage/StageComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/world/WorldComponents.h"

namespace {

// The game's types that scene, view and object templates may name; the App registers the engine's.
void RegisterGameComponents() {
  holm::RegisterGameUiComponents();
  holm::RegisterWorldComponents();
  holm::RegisterStageComponents();
  holm::RegisterShellComponents();
}

}  // namespace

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
  holm::App app(parsed.options, {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  RegisterGameComponents();
  holm::InstallTemplateSceneBuilder(app.engine().scenes());
  if (const auto stage = parsed.options.stage) {
    holm::StageEntry::Request(*stage);
    app.SetStartScene(holm::StageEntry::GetScenePath());
  } else {
    app.SetStartScene(holm::IntroScene::GetScenePath());
  }
  return app.Run();
}
