#pragma once
// Where a run goes when it is left: the same or the next stage, or the lobby, each after a review
// question when one is due and with the interstitial of the run's kind.
#include <memory>

#include "engine/core/Options.h"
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
  // The interstitial kind of this run: 0 early stages, 1 later stages, 2 challenge, -1 none.
  int FullAdsKind() const;

 private:
  LambdaFunc LoadLobby(int fullAdsKind, Options options) const;

  std::shared_ptr<RunProgress> _progress;
  GameMode _mode;
  int _stageNumber;
  Options _names;
};

}  // namespace holm
