/*
 * Prepares the App before it runs. It registers the game's component types, installs the scene
 * builder, and turns a stage name from the command line into a stage request and a start scene.
 * PrepareAutoplay follows PrepareGame, setting the start scene a second time and adding the system
 * that seats the autopilot and prints its result.
 */
#include "app/GameComponents.h"

#include "app/AutoplayRun.h"

#include "engine/template/TemplateSceneBuilder.h"
#include "game/match/MatchComponents.h"
#include "game/screens/IntroScene.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/StageEntry.h"
#include "game/services/ServiceComponents.h"
#include "game/stage/AutoplayReport.h"
#include "game/stage/StageComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/vehicle/camera/CameraComponents.h"
#include "game/vehicle/car/CarComponents.h"
#include "game/vehicle/controls/ControlComponents.h"
#include "game/world/WorldComponents.h"

namespace holm {

void RegisterGameComponents() {
  RegisterGameUiComponents();
  RegisterServiceComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  RegisterScreenComponents();
  RegisterCarComponents();
  RegisterControlComponents();
  RegisterCameraComponents();
  RegisterMatchComponents();
}

bool PrepareGame(App& app) {
  RegisterGameComponents();
  InstallTemplateSceneBuilder(app.engine().scenes());
  app.SetWindowIcon("Sprites_2/app/icon");
  if (app.options().stage.empty()) {
    app.SetStartScene(IntroScene::GetScenePath());
    return true;
  }
  const auto stage = AutoplayReport::ParseStageName(app.options().stage);
  // Returns before anything is requested, so a bad name sets no start scene.
  if (!stage) return false;
  StageEntry::Request(stage->number, stage->mode);
  app.SetStartScene(StageEntry::GetScenePath());
  return true;
}

std::string NoSuchStage(const char* option, const std::string& name) {
  // The std::string comes first because + cannot join two C strings.
  return std::string(option) + " needs a stage number, challenge or M01-M30, got \"" + name + "\"";
}

AutoplayRun* PrepareAutoplay(App& app, std::FILE* out) {
  const auto stage = AutoplayReport::ParseStageName(app.options().autoplay);
  if (!stage) return nullptr;
  StageEntry::Request(stage->number, stage->mode);
  app.SetStartScene(StageEntry::GetScenePath());
  auto run = std::make_unique<AutoplayRun>(app, AutoplayReport::StageName(stage->mode, stage->number), out);
  // Taken before the move, which leaves `run` null; the App then owns the object, so this pointer
  // must not outlive the App.
  AutoplayRun* kept = run.get();
  app.AddSystem(std::move(run));
  return kept;
}

}  // namespace holm
