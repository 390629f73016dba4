#pragma once
// The opponent's ghost of a two-player run and the run's own drive: places the ghost beside the
// player, records the own car once per clock tick, sends the last samples to a real opponent so its
// ghost of this car moves live, merges what the opponent sends, and steps the ghost along its drive.
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/data/RecordCar.h"
#include "game/stage/GhostStatus.h"
#include "game/world/GhostObject.h"

namespace holm {

class RunGhost {
 public:
  // The send window: the last samples that go out with every send.
  static constexpr size_t kSendWindow = 5;
  using Sender = std::function<void(const std::string&)>;

  explicit RunGhost(Sender sender) : _send(std::move(sender)) {}

  // Places the ghost under `playerGroup` at the car's place. Against a computer opponent it drives
  // `recorded` in that record's car; against a real one it starts empty in car 0.
  void Place(Transform& playerGroup, const Transform& car, bool isRealMulti, RecordCar recorded);
  void SetOwnCar(int carIndex) { _myRecord.carIndex = carIndex; }

  // One clock tick of play: records the car as sample `_ghostFrame`, sends it when `sendLive`, and
  // moves the ghost on. The ghost's drive having cleared or gone out is returned.
  GhostStatus Tick(const Transform& car, bool sendLive);
  // Appends the car's current sample to the send window and sends the window.
  void SendGhostData(const Transform& car);
  // Merges a received window into the ghost's drive; text that is not a record changes nothing.
  void RecvGhostData(const std::string& str);
  // The end of a match: the window's next sample is where this drive cleared (or went out).
  void MarkSendEnd(bool cleared);
  // The own drive as the recording mode writes it, its end at the current sample.
  RecordCar FinishedDrive(bool cleared, bool out) const;

  GhostObject* ghost() const { return _ghost.Get(); }
  const RecordCar& mySendRecord() const { return _mySendRecord; }
  const RecordCar& myRecord() const { return _myRecord; }
  int ghostFrame() const { return _ghostFrame; }

 private:
  Sender _send;
  Handle<GhostObject> _ghost;
  bool _isRealMulti = false;
  RecordCar _myRecord;
  RecordCar _mySendRecord;
  int _ghostFrame = 0;
};

}  // namespace holm
