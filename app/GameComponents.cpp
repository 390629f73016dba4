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

void PrepareGame(App& app) {
  RegisterGameComponents();
  InstallTemplateSceneBuilder(app.engine().scenes());
  app.SetWindowIcon("Sprites_2/app/icon");
  if (const auto stage = app.options().stage) {
    StageEntry::Request(*stage);
    app.SetStartScene(StageEntry::GetScenePath());
  } else {
    app.SetStartScene(IntroScene::GetScenePath());
  }
}

AutoplayRun* PrepareAutoplay(App& app, std::FILE* out) {
  const auto stage = AutoplayReport::ParseStageName(app.options().autoplay);
  if (!stage) return nullptr;
  StageEntry::Request(stage->number, stage->mode);
  app.SetStartScene(StageEntry::GetScenePath());
  auto run = std::make_unique<AutoplayRun>(app, AutoplayReport::StageName(stage->mode, stage->number), out);
  AutoplayRun* kept = run.get();
  app.AddSystem(std::move(run));
  return kept;
}

}  // namespace holm
