/*
 * Drives a match as a small state machine on top of the room service. Requests from the game
 * arrive in Receive and room events in the listener methods; both steer threadType, which Tick
 * acts on every tenth of a second. Countries are exchanged first, then one side is asked for a
 * map, and the running match is watched with pings. gameStart sets the ticking going, and
 * threadEnd stops it at the next tick. leftGame closes the room and wipes the names and countries.
 */
#include "game/match/MatchProtocol.h"

#include "engine/core/Log.h"

namespace holm {

namespace {

std::string Field(int value) { return std::to_string(value); }

}  // namespace

void MatchProtocol::Receive(SENDTYPE type, int num1, int, const std::string& str) {
  switch (type) {
    case SENDTYPE::GAME_MULTIGAME:
      // A player who is not signed in gets no match yet; the request comes again once the sign-in
      // succeeds.
      if (!_outlet.signedIn()) return _outlet.signInForMatch();
      ShowWaitDialog();
      return startQuickGame();
    case SENDTYPE::GAME_MAPINDEX:
      // The chosen map goes to the opponent too, whose OnMapIndex starts the same match there.
      Send(PeerMessage::MapIndex(num1));
      DismissWaitDialog();
      return MatchStart(num1);
    case SENDTYPE::GAME_CROSSDATA:
      if (_service.IsAvailable()) Send(PeerMessage::WithText(PTPMESSAGE::GAME_CROSSDATA, str));
      return;
    case SENDTYPE::GAME_REMATCH:
      threadEnd = true;
      // The 0.2 s delay outlasts a tick of 0.1 s, so the old routine has seen threadEnd and
      // stopped before the rematch goes out.
      return After(kRematchDelay, [this] { Send(PeerMessage::Plain(PTPMESSAGE::GAME_REMATCH)); });
    case SENDTYPE::GAME_EXIT:
      Send(PeerMessage::Plain(PTPMESSAGE::GAME_EXIT));
      return leftGame();
    case SENDTYPE::GAME_START_REMATCH:
      return gameStart();
    default:
      return;
  }
}

void MatchProtocol::startQuickGame() {
  ShowWaitDialog();
  _service.CreateQuickGame(1, 1, 1, _outlet.displayName(), this);
}

// Serves a new room and a rematch alike, clearing the threadEnd that the last match left set. In a
// rematch enemyNation is still filled, so the first tick moves straight on to the map.
void MatchProtocol::gameStart() {
  threadEnd = false;
  threadType = THREAD_USERDATA_EXCHANGE;
  _workRunning = true;
  _inMatch = true;
  _workClock = 0;
  myName = SelfName();
  _outlet.receive(RECVTYPE::GAME_MATCHREADY);
}

void MatchProtocol::leftGame() {
  DismissWaitDialog();
  _inMatch = false;
  _service.LeaveRoom();
  threadEnd = true;
  enemyName.clear();
  enemyNation.clear();
  myNation.clear();
  myName.clear();
}

// Besides answering, this stores the opponent's name, which MatchStart reports later. With fewer
// than two participants it answers false and leaves the name alone.
bool MatchProtocol::isFirstConnector() {
  const std::vector<RealTimeService::Participant> participants = _service.GetConnectedParticipants();
  if (participants.size() < 2) return false;
  const bool first = participants[0].isSelf;
  enemyName = participants[first ? 1 : 0].displayName;
  return first;
}

std::string MatchProtocol::SelfName() const {
  for (const RealTimeService::Participant& participant : _service.GetConnectedParticipants())
    if (participant.isSelf) return participant.displayName;
  // Until the room lists us, the profile's name stands in.
  return _outlet.displayName();
}

// ---- the work routine ----

void MatchProtocol::Advance(float realSeconds) {
  if (_workRunning) {
    _workClock += realSeconds;
    // Frame times rarely add up to exactly a tenth; a hair short still counts as the tick.
    constexpr float kSlack = 1e-4f;
    // A long frame catches up: 0.25 s runs two ticks and carries 0.05 s over. _workRunning is
    // tested again each round because a tick may end the routine.
    while (_workRunning && _workClock >= kTickSeconds - kSlack) {
      _workClock -= kTickSeconds;
      Tick();
    }
  }
  RunDelayed(realSeconds);
}

void MatchProtocol::Tick() {
  switch (threadType) {
    case THREAD_USERDATA_EXCHANGE:
      SendNation();
      if (!enemyNation.empty()) {
        threadType = THREAD_GAME_READY;
        // Only a side that finds itself first in the list is asked for a map; the other waits for
        // the map message.
        if (isFirstConnector()) _outlet.receive(RECVTYPE::GAME_MAPINDEX);
      }
      break;
    case THREAD_GAME_READY:
      // Sending goes on here because the opponent leaves its own exchange only once our country
      // has arrived.
      SendNation();
      break;
    case THREAD_GAME_START:
      // Acts on every 50th tick, so every 5 s. If the opponent is silent from the start, the
      // missed count reaches 5 at 25 s and the match ends at 30 s.
      if (++_playTicks % kPingTicks != 0) break;
      if (pingTimer >= kPingsMissedMax) {
        pingTimer = 0;
        threadEnd = true;
        _outlet.receive(RECVTYPE::GAME_ENEMYDISCONNECT);
        leftGame();
        break;
      }
      ++pingTimer;
      Send(PeerMessage::Plain(PTPMESSAGE::PING));
      break;
    default:
      threadType = THREAD_NONE;
      threadEnd = true;
      break;
  }
  if (threadEnd) {
    threadType = THREAD_NONE;
    _workRunning = false;
  }
}

void MatchProtocol::SendNation() {
  myNation = _outlet.nation();
  Send(PeerMessage::WithText(PTPMESSAGE::GAME_ACCNATION, myNation));
}

void MatchProtocol::MatchStart(int mapIndex) {
  // The fields are parted by bars: event number, our country and name, the opponent's country and
  // name, and the map.
  _outlet.receiveString(Field(static_cast<int>(RECVTYPE::GAME_MATCHSTART)) + "|" + myNation + "|" + myName + "|" +
                        enemyNation + "|" + enemyName + "|" + Field(mapIndex));
  threadType = THREAD_GAME_START;
  _playTicks = 0;
  pingTimer = 0;
}

void MatchProtocol::Send(const std::vector<uint8_t>& message) { _service.SendReliableMessageToAll(message); }

void MatchProtocol::After(float seconds, std::function<void()> action) {
  _delayed.push_back({seconds, std::move(action)});
}

void MatchProtocol::RunDelayed(float realSeconds) {
  // Due actions are taken out first and run afterwards, so one that calls After cannot upset the
  // walk over _delayed.
  std::vector<std::function<void()>> due;
  for (auto it = _delayed.begin(); it != _delayed.end();) {
    it->remaining -= realSeconds;
    if (it->remaining > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->action));
    it = _delayed.erase(it);
  }
  for (const auto& action : due) action();
}

// ---- the room listener ----

void MatchProtocol::OnRoomSetupProgress(float) {
  DismissWaitDialog();
  myName = _outlet.displayName();
  myNation = _outlet.nation();
  _outlet.receiveString(Field(static_cast<int>(RECVTYPE::GAME_MATCHROOMCREATE)) + "|" + myNation + "|" + myName);
}

void MatchProtocol::OnRoomConnected(bool success) {
  if (!success) {
    threadEnd = true;
    return;
  }
  // A room that holds only ourselves does not start a match.
  if (_service.GetConnectedParticipants().size() > 1) gameStart();
}

void MatchProtocol::OnLeftRoom() { threadEnd = true; }

void MatchProtocol::OnParticipantLeft() { LostRoom(RECVTYPE::GAME_ENEMYDISCONNECT); }

void MatchProtocol::OnPeersDisconnected() { LostRoom(RECVTYPE::GAME_SELFDISCONNECT); }

void MatchProtocol::LostRoom(RECVTYPE event) {
  // leftGame clears _inMatch, so it is read beforehand. Losing a room with no match running is not
  // reported to the game.
  const bool wasInMatch = _inMatch;
  leftGame();
  if (wasInMatch) _outlet.receive(event);
}

void MatchProtocol::OnRealTimeMessageReceived(const std::vector<uint8_t>& bytes) {
  const std::optional<PeerMessage> message = PeerMessage::Parse(bytes);
  if (!message) {
    if (!bytes.empty()) Log::Warn("MatchProtocol: a peer message of type {} refused", static_cast<int>(bytes[0]));
    return;
  }
  switch (message->type) {
    case PTPMESSAGE::GAME_ACCNATION:
      enemyNation = message->text;
      return;
    case PTPMESSAGE::GAME_MAPINDEX:
      return OnMapIndex(message->mapIndex);
    case PTPMESSAGE::GAME_CROSSDATA:
      return _outlet.receiveString(Field(static_cast<int>(RECVTYPE::GAME_CROSSDATA)) + "|" + message->text);
    case PTPMESSAGE::GAME_REMATCH:
      threadEnd = true;
      return After(kRematchDelay, [this] { _outlet.receive(RECVTYPE::GAME_REMATCH); });
    case PTPMESSAGE::GAME_EXIT:
      return _outlet.receive(RECVTYPE::GAME_ENEMYDISCONNECT);
    case PTPMESSAGE::PING:
      pingTimer = 0;
      return;
    case PTPMESSAGE::GAME_START:
      return;
  }
}

void MatchProtocol::OnMapIndex(int64_t mapIndex) {
  // Only the one map of a starting match counts: another would reload the race under the player.
  if (threadType != THREAD_USERDATA_EXCHANGE && threadType != THREAD_GAME_READY) return;
  // Maps count from 1: with 10 stages, 1 to 10 pass, while 0 and 11 end the match. The test comes
  // before the cast to int, which could cut a large 64-bit value down to one that looks valid.
  if (mapIndex < 1 || mapIndex > _outlet.multiStageCount()) {
    // A map that does not exist: the match ends for both rather than loading nothing.
    Log::Warn("MatchProtocol: the opponent sent map {}; the match ends", mapIndex);
    Send(PeerMessage::Plain(PTPMESSAGE::GAME_EXIT));
    return LostRoom(RECVTYPE::GAME_ENEMYDISCONNECT);
  }
  MatchStart(static_cast<int>(mapIndex));
  DismissWaitDialog();
}

}  // namespace holm
