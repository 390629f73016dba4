#pragma once
// A real-time quick match for two: a room found for the player, the participants in one order on
// both sides with their display names, reliable messages to everyone else in the room, leaving.
#include <cstdint>
#include <string>
#include <vector>

#include "game/match/RoomListener.h"

namespace holm {

class RealTimeService {
 public:
  struct Participant {
    std::string displayName;
    bool isSelf = false;
  };

  virtual ~RealTimeService() = default;
  // Asks for a room with between `minOpponents` and `maxOpponents` others; `listener` hears of it.
  virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant, const std::string& displayName,
                               RoomListener* listener) = 0;
  virtual void SendReliableMessageToAll(const std::vector<uint8_t>& message) = 0;
  virtual void LeaveRoom() = 0;
  // True while a room is connected.
  virtual bool IsAvailable() const = 0;
  virtual std::vector<Participant> GetConnectedParticipants() const = 0;
  // Hands what has arrived to the listener; called once per frame.
  virtual void Poll() = 0;
};

}  // namespace holm
