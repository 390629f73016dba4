#pragma once
// The player-record operations a run uses. The app installs the one backed by the player record;
// the base itself is a run without a record: no gold, no items, nothing kept, no prompts, no ads.
#include <memory>
#include <string>

namespace holm {

class RunProgress {
 public:
  virtual ~RunProgress() = default;

  // The operations the next run controllers use; null puts the record-less base back.
  static void Install(std::shared_ptr<RunProgress> progress);
  static std::shared_ptr<RunProgress> Installed();

  virtual int GetCarIndex() { return 0; }
  virtual float GetCarHeight(int carIndex) { return 0; }
  virtual int GetItem(int index) { return 0; }
  virtual bool UseItem(int index) { return false; }
  // False when the gold does not pay the continue; else pays it.
  virtual bool ContinueGame(int continueCount) { return false; }
  virtual int ContinueGold(int continueCount) { return 0; }
  virtual int GetUserGold() { return 0; }
  virtual int GetStageStar(int stageNumber) { return 0; }
  virtual float GetLevel(int carIndex) { return 0; }
  virtual void ClearStage(int stageNumber, int starCount) {}
  virtual void ClearChallenge(int missionCount) {}
  virtual void ClearMulti(bool isWin) {}
  virtual void SetAddScore(int index, int count) {}
  virtual void GetStageCoinItem(int stageNumber, int itemIndex) {}
  virtual void CheckAchievement(int type) {}
  virtual void CheckLeaderboard(int type) {}
  virtual bool GetCanReviewPopup() { return false; }
  virtual void SetReview(bool isOk) {}
  // True when an interstitial was requested.
  virtual bool SetFullAds(int pointType) { return false; }
  virtual int GetControlType() { return 0; }
  virtual bool GetAudioEff() { return true; }
  virtual void SetAudioEff(bool isOn) {}
  virtual std::string GetPackageName() { return {}; }
};

}  // namespace holm
