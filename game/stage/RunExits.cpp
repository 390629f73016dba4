#include "game/stage/RunExits.h"

#include "game/data/MessagePopupType.h"
#include "game/services/AdaptManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/stage/GameScene.h"
#include "game/stage/RunText.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {
// Stages up to this one show the early stages' interstitial.
constexpr int kLastEarlyStage = 20;
}  // namespace

void RunExits::ChangeScene(LambdaFunc callback) const {
  auto run = [callback = std::move(callback)] {
    if (callback) callback();
  };
  if (!_progress->GetCanReviewPopup()) {
    run();
    return;
  }
  std::shared_ptr<RunProgress> progress = _progress;
  Options options;
  options.Set("type", MessagePopupType::MP_TYPE_YESNO);
  options.Set("msg", RunText(TextList::REVIEW));
  options.Set("ads", false);
  options.Set("yes", LambdaFunc([progress, run] {
                progress->SetReview(true);
                AdaptManager::Instance()->SendReview(progress->GetPackageName());
                run();
              }));
  options.Set("no", LambdaFunc([progress, run] {
                progress->SetReview(false);
                run();
              }));
  if (!UIManager::Instance()->Show("MessagePopup", options)) run();
}

LambdaFunc RunExits::GameSceneLoad(int stageNumber) const {
  return [progress = _progress, stageNumber, gm = _mode, kind = static_cast<int>(AdsKind()), names = _names] {
    SceneLoader::Instance()->SceneLoad(GameScene::GetScenePath(), stageNumber, gm, progress->SetFullAds(kind), names);
  };
}

LambdaFunc RunExits::MatchLobbyLoad() const { return LoadLobby(FullAdsKind::None, Options().Set("isMulti", true)); }

LambdaFunc RunExits::LobbyLoad() const { return LoadLobby(AdsKind(), {}); }

LambdaFunc RunExits::LoadLobby(FullAdsKind kind, Options options) const {
  return [progress = _progress, kind = static_cast<int>(kind), options = std::move(options)] {
    SceneLoader::Instance()->SceneLoad(ScenePaths::Main, 0, GameMode::GM_STAGE, progress->SetFullAds(kind), options);
  };
}

FullAdsKind RunExits::AdsKind() const {
  switch (_mode) {
    case GameMode::GM_STAGE:
      return _stageNumber <= kLastEarlyStage ? FullAdsKind::EarlyStage : FullAdsKind::LaterStage;
    case GameMode::GM_CHALLENGE:
      return FullAdsKind::Challenge;
    case GameMode::GM_MULTI:
      break;
  }
  return FullAdsKind::None;
}

}  // namespace holm
