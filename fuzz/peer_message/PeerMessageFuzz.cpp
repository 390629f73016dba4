// Any bytes as messages from the opponent, one after another, into a match in progress: nothing
// may crash, a country read is two lower-case letters or "none", a map that starts a match is one
// of the maps, and the ghost text handed on is a drive without the event separator.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FreshDataHome.h"
#include "game/data/RecordCar.h"
#include "game/match/MatchProtocol.h"
#include "game/match/PeerMessage.h"

using namespace holm;

namespace {
const holm::fuzz::FreshDataHome dataHome;

void Check(bool condition) {
  if (!condition) std::abort();
}

class Room : public RealTimeService {
 public:
  void CreateQuickGame(int, int, int, const std::string&, RoomListener* roomListener) override {
    listener = roomListener;
  }
  void SendReliableMessageToAll(const std::vector<uint8_t>&) override {}
  void LeaveRoom() override {}
  bool IsAvailable() const override { return true; }
  std::vector<Participant> GetConnectedParticipants() const override { return {{"them", false}, {"me", true}}; }
  void Poll() override {}
  RoomListener* listener = nullptr;
};

void CheckEvent(const std::string& text) {
  if (text.rfind("16|", 0) == 0) {
    const std::string ghost = text.substr(3);
    Check(ghost.find('|') == std::string::npos);
    Check(RecordCar::Decode(ghost).has_value());
  }
  if (text.rfind("15|", 0) == 0) {
    const int map = std::stoi(text.substr(text.rfind('|') + 1));
    Check(map >= 1 && map <= 30);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  Room room;
  MatchProtocol::Outlet outlet;
  outlet.receiveString = CheckEvent;
  outlet.receive = [](RECVTYPE) {};
  outlet.native = [](SENDTYPE) {};
  outlet.nation = [] { return std::string("gb"); };
  outlet.displayName = [] { return std::string("me"); };
  outlet.signedIn = [] { return true; };
  outlet.signInForMatch = [] {};
  outlet.multiStageCount = [] { return 30; };
  MatchProtocol protocol(room, outlet);
  protocol.Receive(SENDTYPE::GAME_MULTIGAME, 0, 0, "");
  room.listener->OnRoomConnected(true);
  // Byte 0 of each chunk is its length: the input is a run of messages.
  for (size_t at = 0; at < size;) {
    const size_t length = std::min<size_t>(data[at], size - at - 1);
    const std::vector<uint8_t> message(data + at + 1, data + at + 1 + length);
    const std::optional<PeerMessage> parsed = PeerMessage::Parse(message);
    if (parsed && parsed->type == PTPMESSAGE::GAME_ACCNATION)
      Check(parsed->text == PeerMessage::kNoNation ||
            (parsed->text.size() == 2 && std::islower(static_cast<unsigned char>(parsed->text[0])) &&
             std::islower(static_cast<unsigned char>(parsed->text[1]))));
    protocol.OnRealTimeMessageReceived(message);
    protocol.Advance(0.1f);
    at += 1 + length;
  }
  return 0;
}
