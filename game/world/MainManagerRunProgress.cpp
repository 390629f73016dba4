/*
 * Forwards the run's questions and results to the one MainManager instance, so code that drives a
 * run can work against RunProgress alone. Arguments and results pass through unchanged, and no
 * rule or default is added here. Most calls go to the manager itself, while recorded drives go
 * through its file manager.
 */
#include "game/world/MainManagerRunProgress.h"

#include "game/progress/MainManager.h"

namespace holm {

namespace {
// Looked up again on every call, so no reference is kept between calls. The result is dereferenced
// unchecked: MainManager must exist before any of these methods is used.
MainManager& Record() { return *MainManager::Instance(); }
}  // namespace

int MainManagerRunProgress::GetCarIndex() { return Record().GetCarIndex(); }
// An empty optional is passed on as it is, so the caller has to handle a car without a height.
std::optional<float> MainManagerRunProgress::GetCarHeight(int carIndex) { return Record().GetCarHeight(carIndex); }
int MainManagerRunProgress::GetItem(int index) { return Record().GetItem(index); }
bool MainManagerRunProgress::UseItem(int index) { return Record().UseItem(index); }
bool MainManagerRunProgress::ContinueGame(int continueCount) { return Record().ContinueGame(continueCount); }
int MainManagerRunProgress::ContinueGold(int continueCount) { return Record().ContinueGold(continueCount); }
int MainManagerRunProgress::GetUserGold() { return Record().GetUserGold(); }
int MainManagerRunProgress::GetStageStar(int stageNumber) { return Record().GetStageStar(stageNumber); }
float MainManagerRunProgress::GetLevel(int carIndex) { return Record().GetLevel(carIndex); }
void MainManagerRunProgress::ClearStage(int stageNumber, int starCount) { Record().ClearStage(stageNumber, starCount); }
void MainManagerRunProgress::ClearChallenge(int missionCount) { Record().ClearChallenge(missionCount); }
void MainManagerRunProgress::ClearMulti(bool isWin) { Record().ClearMulti(isWin); }
RecordCar MainManagerRunProgress::ReadRecordCar(int stageNumber) {
  return Record().fileManager().ReadRecordCar(stageNumber);
}
// The file manager's result is handed back, so the caller is the one to react when it is false.
bool MainManagerRunProgress::WriteRecordCar(const RecordCar& record, int stageNumber) {
  return Record().fileManager().WriteRecordCar(record, stageNumber);
}
void MainManagerRunProgress::SetAddScore(int index, int count) { Record().SetAddScore(index, count); }
void MainManagerRunProgress::GetStageCoinItem(int stageNumber, int itemIndex) {
  Record().GetStageCoinItem(stageNumber, itemIndex);
}
void MainManagerRunProgress::CheckAchievement(int type) { Record().CheckAchievement(type); }
void MainManagerRunProgress::CheckLeaderboard(int type) { Record().CheckLeaderboard(type); }
bool MainManagerRunProgress::GetCanReviewPopup() { return Record().GetCanReviewPopup(); }
void MainManagerRunProgress::SetReview(bool isOk) { Record().SetReview(isOk); }
bool MainManagerRunProgress::SetFullAds(int pointType) { return Record().SetFullAds(pointType); }
int MainManagerRunProgress::GetControlType() { return Record().GetControlType(); }
bool MainManagerRunProgress::GetAudioEff() { return Record().GetAudioEff(); }
void MainManagerRunProgress::SetAudioEff(bool isOn) { Record().SetAudioEff(isOn); }
// Read straight from a field and returned by value, so the caller gets its own copy.
std::string MainManagerRunProgress::GetPackageName() { return Record().packageName; }

}  // namespace holm
