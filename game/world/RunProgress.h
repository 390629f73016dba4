#pragma once
// The player-record operations a run uses, so that a run can be played against a record of its own.
#include <memory>
#include <optional>
#include <string>

#include "game/data/RecordCar.h"

namespace holm {

class RunProgress {
 public:
  virtual ~RunProgress() = default;

  // The operations the next run controllers use; null puts back the one on MainManager's record.
  static void Install(std::shared_ptr<RunProgress> progress);
  static std::shared_ptr<RunProgress> Installed();

  virtual int GetCarIndex() = 0;
  // Empty for a car the table does not know.
  virtual std::optional<float> GetCarHeight(int carIndex) = 0;
  virtual int GetItem(int index) = 0;
  virtual bool UseItem(int index) = 0;
  // False when the gold does not pay the continue; else pays it.
  virtual bool ContinueGame(int continueCount) = 0;
  virtual int ContinueGold(int continueCount) = 0;
  virtual int GetUserGold() = 0;
  virtual int GetStageStar(int stageNumber) = 0;
  virtual float GetLevel(int carIndex) = 0;
  virtual void ClearStage(int stageNumber, int starCount) = 0;
  virtual void ClearChallenge(int missionCount) = 0;
  virtual void ClearMulti(bool isWin) = 0;
  // A computer opponent's recorded drive of the stage (an empty record when there is none).
  virtual RecordCar ReadRecordCar(int stageNumber) = 0;
  // Stores the run's own drive as a new record of the stage (the recording mode).
  virtual bool WriteRecordCar(const RecordCar& record, int stageNumber) = 0;
  virtual void SetAddScore(int index, int count) = 0;
  virtual void GetStageCoinItem(int stageNumber, int itemIndex) = 0;
  virtual void CheckAchievement(int type) = 0;
  virtual void CheckLeaderboard(int type) = 0;
  virtual bool GetCanReviewPopup() = 0;
  virtual void SetReview(bool isOk) = 0;
  // True when an interstitial was requested.
  virtual bool SetFullAds(int pointType) = 0;
  virtual int GetControlType() = 0;
  virtual bool GetAudioEff() = 0;
  virtual void SetAudioEff(bool isOn) = 0;
  virtual std::string GetPackageName() = 0;
};

}  // namespace holm
