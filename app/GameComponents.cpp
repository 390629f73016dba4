#include "app/GameComponents.h"

#include <memory>

#include "app/AutoplayRun.h"
#include "engine/template/TemplateSceneBuilder.h"
#include "game/data/MetaInfo.h"
#include "game/match/MatchComponents.h"
#include "game/match/MatchInstaller.h"
#include "game/screens/IntroScene.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/StageEntry.h"
#include "game/services/ServiceComponents.h"
#include "game/stage/AutopilotSkill.h"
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
  app.AddSystem(std::make_unique<MatchInstaller>());
  app.SetWindowIcon("Sprites_2/app/icon");
  if (app.options().stage.empty()) {
    app.SetStartScene(IntroScene::GetScenePath());
    return true;
  }
  const auto stage = AutoplayReport::ParseStageName(app.options().stage);
  if (!stage) return false;
  StageEntry::Request(stage->number, stage->mode);
  app.SetStartScene(StageEntry::GetScenePath());
  return true;
}

std::string NoSuchStage(const char* option, const std::string& name) {
  return std::string(option) + " needs a stage number, challenge or M01-M30, got \"" + name + "\"";
}

std::string AutoplayProblem(const AppOptions& options) {
  if (options.autoplay.empty())
    return options.skill.empty() && !options.record ? "" : "--skill and --record go with --autoplay";
  const auto stage = AutoplayReport::ParseStageName(options.autoplay);
  if (!stage) return NoSuchStage("--autoplay", options.autoplay);
  if (!options.skill.empty() && !ParseAutopilotSkill(options.skill))
    return "--skill needs careful, average or fast, got \"" + options.skill + "\"";
  // Only a race has a ghost to race and a drive to keep.
  if (options.record && stage->mode != GameMode::GM_MULTI) return "--record needs a match stage, M01-M30";
  return "";
}

AutoplayRun* PrepareAutoplay(App& app, std::FILE* out) {
  const AppOptions& options = app.options();
  const auto stage = AutoplayReport::ParseStageName(options.autoplay);
  if (!stage || !AutoplayProblem(options).empty()) return nullptr;
  StageEntry::Request(stage->number, stage->mode);
  app.SetStartScene(StageEntry::GetScenePath());
  // Recording races an empty ghost (no variant picked), so every drive stands on its own.
  MetaInfo::debugRecord = options.record;
  auto run = std::make_unique<AutoplayRun>(app, AutoplayReport::StageName(stage->mode, stage->number), out);
  run->SetSkill(ParseAutopilotSkill(options.skill).value_or(AutopilotSkill::Average));
  AutoplayRun* kept = run.get();
  app.AddSystem(std::move(run));
  return kept;
}

}  // namespace holm
