#pragma once
// Pays a finished run and shows its result view: the stage, challenge and two-player results share
// one set of retry / exit callbacks, built once.
#include <functional>
#include <memory>

#include "engine/core/Options.h"
#include "game/data/GameAction.h"
#include "game/stage/FinishedRun.h"
#include "game/world/RunProgress.h"

namespace holm {

class ResultPresenter {
 public:
  // Carries out the player's later choice; called only while the run controller lives.
  using ActionRunner = std::function<void(GameAction action, const Options& options)>;

  ResultPresenter(std::shared_ptr<RunProgress> progress, ActionRunner run)
      : _progress(std::move(progress)), _run(std::move(run)) {}

  void Show(const FinishedRun& outcome) const;

 private:
  void ShowStageResult(const FinishedRun& outcome) const;
  void ShowChallengeResult(const FinishedRun& outcome) const;
  void ShowMultiResult(const FinishedRun& outcome) const;
  // "mode", "retry" and "exit", which every result view gets.
  Options CommonOptions(const FinishedRun& outcome, Options base = {}) const;
  LambdaFunc Action(GameAction action, Options options = {}) const;

  std::shared_ptr<RunProgress> _progress;
  ActionRunner _run;
};

}  // namespace holm
