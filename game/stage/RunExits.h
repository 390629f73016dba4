#pragma once
// Where a run goes when it is left: the same or the next stage, or the lobby, each after a review
// question when one is due and with the interstitial of the run's kind.
#include <memory>

#include "engine/core/Options.h"
#include "game/data/FullAdsKind.h"
#include "game/data/GameMode.h"
#include "game/world/RunProgress.h"

namespace holm {

class RunExits {
 public:
  RunExits(std::shared_ptr<RunProgress> progress, GameMode mode, int stageNumber, Options names)
      : _progress(std::move(progress)), _mode(mode), _stageNumber(stageNumber), _names(std::move(names)) {}

  // Asks for a review first when one is due, then runs `callback`.
  void ChangeScene(LambdaFunc callback) const;
  LambdaFunc GameSceneLoad(int stageNumber) const;
  // The lobby with no interstitial, asking the native side for a new match.
  LambdaFunc MatchLobbyLoad() const;
  LambdaFunc LobbyLoad() const;
  FullAdsKind AdsKind() const;

 private:
  LambdaFunc LoadLobby(FullAdsKind kind, Options options) const;

  std::shared_ptr<RunProgress> _progress;
  GameMode _mode;
  int _stageNumber;
  Options _names;
};

}  // namespace holm
