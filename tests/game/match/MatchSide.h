#pragma once
// One game's side of a match for the protocol tests: the match protocol on a service, with the
// bridge's part played as the game plays it (the map request answered, the rematch flags kept) and
// every event it raised kept in order.
#include <functional>
#include <string>
#include <vector>

#include "game/match/MatchProtocol.h"

namespace holm::test {

struct MatchSide {
  MatchSide(RealTimeService& service, std::string nationCode, std::string displayName)
      : nation(std::move(nationCode)), name(std::move(displayName)), protocol(service, Outlet()) {}

  MatchProtocol::Outlet Outlet() {
    MatchProtocol::Outlet outlet;
    outlet.receiveString = [this](const std::string& text) { texts.push_back(text); };
    outlet.receive = [this](RECVTYPE type) { OnEvent(type); };
    outlet.native = [this](SENDTYPE type) { dialogs.push_back(type); };
    outlet.nation = [this] { return nation; };
    outlet.displayName = [this] { return name; };
    outlet.signedIn = [this] { return signedIn; };
    outlet.signInForMatch = [this] { ++signIns; };
    outlet.multiStageCount = [] { return 30; };
    return outlet;
  }
  void OnEvent(RECVTYPE type) {
    events.push_back(type);
    if (type == RECVTYPE::GAME_MAPINDEX && drawsMap) protocol.Receive(SENDTYPE::GAME_MAPINDEX, mapToDraw, 0, "");
    if (type == RECVTYPE::GAME_REMATCH) {
      enemyRematch = true;
      if (myRematch) StartRematch();
    }
  }
  void AskRematch() {
    myRematch = true;
    protocol.Receive(SENDTYPE::GAME_REMATCH, 0, 0, "");
    if (enemyRematch) StartRematch();
  }
  void StartRematch() {
    myRematch = enemyRematch = false;
    protocol.Receive(SENDTYPE::GAME_START_REMATCH, 0, 0, "");
  }
  int Count(RECVTYPE type) const {
    int count = 0;
    for (RECVTYPE event : events) count += event == type;
    return count;
  }
  std::vector<std::string> TextsOf(RECVTYPE type) const {
    std::vector<std::string> out;
    const std::string prefix = std::to_string(static_cast<int>(type)) + "|";
    for (const std::string& text : texts)
      if (text.rfind(prefix, 0) == 0) out.push_back(text);
    return out;
  }

  std::string nation, name;
  bool signedIn = true;
  int signIns = 0;
  // Off: the map request is left unanswered (a race already running keeps its stage).
  bool drawsMap = true;
  int mapToDraw = 7;
  bool myRematch = false, enemyRematch = false;
  std::vector<std::string> texts;
  std::vector<RECVTYPE> events;
  std::vector<SENDTYPE> dialogs;
  MatchProtocol protocol;
};

}  // namespace holm::test
