/*
 * Implements the RunProgress interface on top of the game's stored player record, so a run can
 * read and update that record through the interface.
 */
#pragma once
// The run's player-record operations on the player record that MainManager keeps.
#include "game/world/RunProgress.h"

namespace holm {

// Has no fields, so any two instances act on the same record and one can be created or dropped
// without losing progress.
class MainManagerRunProgress : public RunProgress {
 public:
  // The override marks tie each signature to RunProgress: a change there must be repeated here, or
  // the build fails.
  int GetCarIndex() override;
  std::optional<float> GetCarHeight(int carIndex) override;
  int GetItem(int index) override;
  bool UseItem(int index) override;
  bool ContinueGame(int continueCount) override;
  int ContinueGold(int continueCount) override;
  int GetUserGold() override;
  int GetStageStar(int stageNumber) override;
  float GetLevel(int carIndex) override;
  void ClearStage(int stageNumber, int starCount) override;
  void ClearChallenge(int missionCount) override;
  void ClearMulti(bool isWin) override;
  RecordCar ReadRecordCar(int stageNumber) override;
  bool WriteRecordCar(const RecordCar& record, int stageNumber) override;
  void SetAddScore(int index, int count) override;
  void GetStageCoinItem(int stageNumber, int itemIndex) override;
  void CheckAchievement(int type) override;
  void CheckLeaderboard(int type) override;
  bool GetCanReviewPopup() override;
  void SetReview(bool isOk) override;
  bool SetFullAds(int pointType) override;
  int GetControlType() override;
  bool GetAudioEff() override;
  void SetAudioEff(bool isOn) override;
  std::string GetPackageName() override;
};

}  // namespace holm
