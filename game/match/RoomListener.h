#pragma once
// What the real-time service reports about a room, on the main loop, in arrival order.
#include <cstdint>
#include <vector>

namespace holm {

class RoomListener {
 public:
  virtual ~RoomListener() = default;
  virtual void OnRoomSetupProgress(float percent) = 0;
  virtual void OnRoomConnected(bool success) = 0;
  virtual void OnLeftRoom() = 0;
  virtual void OnParticipantLeft() = 0;
  virtual void OnPeersConnected() = 0;
  virtual void OnPeersDisconnected() = 0;
  virtual void OnRealTimeMessageReceived(const std::vector<uint8_t>& message) = 0;
};

}  // namespace holm
