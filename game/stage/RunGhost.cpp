#include "game/stage/RunGhost.h"

#include "engine/core/Log.h"
#include "engine/template/TemplateInstantiator.h"

namespace holm {

namespace {

constexpr const char* kGhostTemplate = "Prefabs/InGame/Player/Ghost";

void DropOldest(std::vector<Vec3>& list) { list.erase(list.begin()); }

}  // namespace

void RunGhost::Place(Transform& playerGroup, const Transform& car, bool isRealMulti, RecordCar recorded) {
  _isRealMulti = isRealMulti;
  GameObject* object = Instantiate(kGhostTemplate, &playerGroup);
  GhostObject* ghost = object ? object->GetComponent<GhostObject>() : nullptr;
  if (!ghost) {
    Log::Error("RunGhost: {} has no GhostObject", kGhostTemplate);
    return;
  }
  _ghost = ghost;
  RecordCar record = isRealMulti ? RecordCar() : std::move(recorded);
  if (isRealMulti) record.carIndex = 0;
  ghost->SetCar(record.carIndex);
  if (Transform* model = ghost->transform().childCount() > 0 ? ghost->transform().GetChild(0) : nullptr)
    if (Transform* shadow = model->Find("Shadow")) DestroyImmediate(&shadow->gameObject());
  record.SetData(car.position(), car.eulerAngles(), 0);
  ghost->SetRecordCar(std::move(record));
  ghost->transform().SetPosition(car.position());
  ghost->transform().SetEulerAngles(car.eulerAngles());
  ghost->transform().SetLocalScale(car.localScale());
}

GhostStatus RunGhost::Tick(const Transform& car, bool sendLive) {
  _myRecord.SetData(car.position(), car.eulerAngles(), _ghostFrame);
  if (sendLive) SendGhostData(car);
  GhostStatus status = GhostStatus::None;
  if (GhostObject* ghost = _ghost.Get()) {
    // A recorded drive is shown on its own time, one sample ahead over the coming tick; a live one
    // can only follow the last sample that has arrived.
    const int target = _isRealMulti ? _ghostFrame : _ghostFrame + 1;
    const int progress = ghost->SetAnimation(target, RecordCar::kSampleSeconds);
    if (progress == GhostObject::kCleared) status = GhostStatus::Cleared;
    if (progress == GhostObject::kOut) status = GhostStatus::Out;
  }
  ++_ghostFrame;
  return status;
}

void RunGhost::SendGhostData(const Transform& car) {
  _mySendRecord.listPosition.push_back(car.position());
  _mySendRecord.listEulerAngles.push_back(car.eulerAngles());
  if (_mySendRecord.listPosition.size() > kSendWindow) {
    DropOldest(_mySendRecord.listPosition);
    ++_mySendRecord.length;
  }
  if (_mySendRecord.listEulerAngles.size() > kSendWindow) DropOldest(_mySendRecord.listEulerAngles);
  // Kept in scene units; the wire form carries them ×10, not cut to integers.
  if (_send) _send(_mySendRecord.Encode(false));
}

void RunGhost::RecvGhostData(const std::string& str) {
  GhostObject* ghost = _ghost.Get();
  if (!ghost) return;
  std::optional<RecordCar> received = RecordCar::Decode(str);
  if (!received) {
    Log::Warn("RunGhost: the opponent's cross data is not a drive; ignored");
    return;
  }
  RecordCar& record = ghost->GetRecordCar();
  record.SetData(received->listPosition, received->listEulerAngles, received->length);
  record.gameClearFrame = received->gameClearFrame;
  record.gameOverFrame = received->gameOverFrame;
}

void RunGhost::MarkSendEnd(bool cleared) {
  const int end = _mySendRecord.length + static_cast<int>(_mySendRecord.listPosition.size());
  (cleared ? _mySendRecord.gameClearFrame : _mySendRecord.gameOverFrame) = end;
}

RecordCar RunGhost::FinishedDrive(bool cleared, bool out) const {
  RecordCar drive = _myRecord;
  if (cleared) drive.gameClearFrame = _ghostFrame;
  if (out) drive.gameOverFrame = _ghostFrame;
  return drive;
}

}  // namespace holm
