#include "app/GameComponents.h"

#include <memory>

#include "engine/template/TemplateSceneBuilder.h"
#include "game/match/MatchComponents.h"
#include "game/match/MatchInstaller.h"
#include "game/screens/IntroScene.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/StageEntry.h"
#include "game/services/ServiceComponents.h"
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
  app.AddSystem(std::make_unique<MatchInstaller>());
  app.SetWindowIcon("Sprites_2/app/icon");
  if (const auto stage = app.options().stage) {
    StageEntry::Request(*stage);
    app.SetStartScene(StageEntry::GetScenePath());
  } else {
    app.SetStartScene(IntroScene::GetScenePath());
  }
}

}  // namespace holm
