// The match protocol: on an in-memory service for its own rules and hostile input, and between two
// games on a real holmtrace-matchd for the whole match.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "game/data/RecordCar.h"
#include "game/match/MatchdClient.h"
#include "game/match/PeerMessage.h"
#include "tests/game/match/MatchSide.h"
#include "tests/support/MatchdProcess.h"

namespace holm {
namespace {

using Bytes = std::vector<uint8_t>;
using test::MatchSide;

Bytes Text(PTPMESSAGE type, const std::string& text) { return PeerMessage::WithText(type, text); }

// A room that is only ever as far as the test says: the test hands messages in and reads what went out.
class ScriptedService : public RealTimeService {
 public:
  // Keeps the listener so the test can raise the room's events itself. It stays null until a quick
  // match is asked for, which the sign-in test relies on.
  void CreateQuickGame(int, int, int, const std::string&, RoomListener* roomListener) override {
    listener = roomListener;
  }
  void SendReliableMessageToAll(const Bytes& message) override { sent.push_back(message); }
  void LeaveRoom() override { ++leaves; }
  bool IsAvailable() const override { return true; }
  std::vector<Participant> GetConnectedParticipants() const override { return participants; }
  void Poll() override {}

  RoomListener* listener = nullptr;
  std::vector<Participant> participants{{"me", true}, {"them", false}};
  std::vector<Bytes> sent;
  int leaves = 0;
};

class ScriptedMatch : public ::testing::Test {
 protected:
  // Through the room's set-up, connected and both countries known; the other side is first.
  void StartAsSecond() {
    // The order of this list decides who connected first. With "them" ahead, this side is the
    // second connector and waits for a map instead of being asked to draw one.
    service.participants = {{"them", false}, {"me", true}};
    side.protocol.Receive(SENDTYPE::GAME_MULTIGAME, 0, 0, "");
    // The listener exists only after the GAME_MULTIGAME request above has reached CreateQuickGame,
    // so that request has to come first.
    service.listener->OnRoomSetupProgress(20);
    service.listener->OnRoomConnected(true);
    side.protocol.OnRealTimeMessageReceived(Text(PTPMESSAGE::GAME_ACCNATION, "us"));
    side.protocol.Advance(0.1f);
  }
  void Seconds(float seconds) {
    // Steps of 0.01 s, like short frames. Adding 0.5 before the cut rounds to the nearest step, so
    // 29.9 s is 2990 steps even if the float product lands just below.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) side.protocol.Advance(0.01f);
  }
  int Sent(PTPMESSAGE type) const {
    int count = 0;
    // The first byte of a message is its type; an empty message has none and is skipped before the
    // byte is read.
    for (const Bytes& message : service.sent) count += !message.empty() && message[0] == static_cast<uint8_t>(type);
    return count;
  }

  ScriptedService service;
  // Declared after service because it is built on a reference to it, and members are initialised
  // in the order of declaration.
  MatchSide side{service, "gb", "me"};
};

TEST_F(ScriptedMatch, MessagesAreLaidOutByteForByte) {
  // A map index is the type byte 1 and then the number in four bytes, highest first.
  EXPECT_EQ(PeerMessage::MapIndex(7), (Bytes{1, 0, 0, 0, 7}));
  EXPECT_EQ(PeerMessage::MapIndex(0x01020304), (Bytes{1, 1, 2, 3, 4}));
  EXPECT_EQ(Text(PTPMESSAGE::GAME_ACCNATION, "gb"), (Bytes{0, 103, 98}));
  // The accented letter is two bytes in UTF-8 and each byte is replaced by itself, hence two
  // question marks.
  EXPECT_EQ(Text(PTPMESSAGE::GAME_CROSSDATA, "a\xc3\xa9"), (Bytes{3, 'a', '?', '?'})) << "outside ASCII: ?";
}

TEST_F(ScriptedMatch, SignInComesFirstWhenSignedOut) {
  side.signedIn = false;
  side.protocol.Receive(SENDTYPE::GAME_MULTIGAME, 0, 0, "");
  EXPECT_EQ(side.signIns, 1);
  EXPECT_EQ(service.listener, nullptr) << "no quick match before the sign-in";
}

TEST_F(ScriptedMatch, CountriesEveryTenthOfASecondUntilTheMapArrives) {
  StartAsSecond();
  EXPECT_EQ(side.protocol.threadType, MatchProtocol::THREAD_GAME_READY);
  EXPECT_EQ(side.Count(RECVTYPE::GAME_MAPINDEX), 0) << "the first connector draws the map";
  EXPECT_EQ(side.protocol.enemyName, "them");
  Seconds(0.5f);
  // The 0.1 s inside StartAsSecond and the 0.5 s here make six tenths of a second, one message for
  // each.
  EXPECT_EQ(Sent(PTPMESSAGE::GAME_ACCNATION), 6);
  side.protocol.OnRealTimeMessageReceived(PeerMessage::MapIndex(12));
  // The start text holds the event number, this side's country and name, the opponent's country
  // and name, and the map.
  EXPECT_EQ(side.TextsOf(RECVTYPE::GAME_MATCHSTART), std::vector<std::string>{"15|gb|me|us|them|12"});
  Seconds(1);
  EXPECT_EQ(Sent(PTPMESSAGE::GAME_ACCNATION), 6) << "none once playing";
}

TEST_F(ScriptedMatch, ThePingRuleLosesASilentOpponentAtTheSixthCheck) {
  StartAsSecond();
  side.protocol.OnRealTimeMessageReceived(PeerMessage::MapIndex(3));
  // Checks every 5 s from here; five go by unanswered.
  Seconds(29.9f);
  EXPECT_EQ(side.Count(RECVTYPE::GAME_ENEMYDISCONNECT), 0);
  // This ping arrives at 29.9 s. The check at 30 s would have been the sixth silent one; now it is
  // the first of a new count that runs 30, 35, 40, 45, 50 and 55 s. The steps below stop at 30.1,
  // 54.8 and 55.1 s, so the last two lie on either side of the deciding check.
  side.protocol.OnRealTimeMessageReceived(PeerMessage::Plain(PTPMESSAGE::PING));
  Seconds(0.2f);
  EXPECT_EQ(side.Count(RECVTYPE::GAME_ENEMYDISCONNECT), 0) << "a ping just before the sixth check keeps it alive";
  Seconds(24.7f);
  EXPECT_EQ(side.Count(RECVTYPE::GAME_ENEMYDISCONNECT), 0);
  Seconds(0.3f);
  EXPECT_EQ(side.Count(RECVTYPE::GAME_ENEMYDISCONNECT), 1) << "the sixth check after its last ping";
  EXPECT_EQ(service.leaves, 1);
  EXPECT_EQ(side.protocol.threadType, MatchProtocol::THREAD_NONE);
  // One ping for each check from 5 to 50 s; the check at 55 s ends the match instead of sending
  // another.
  EXPECT_EQ(Sent(PTPMESSAGE::PING), 10);
}

TEST_F(ScriptedMatch, HostilePeerMessagesAreRefusedOrEndTheMatchCleanly) {
  const std::string tooManySamples = [] {
    RecordCar record;
    // Only the length field is raised past the limit; no samples are added.
    record.length = RecordCar::kMaxSamples + 1;
    return record.Encode(false);
  }();
  struct Case {
    const char* what;
    Bytes message;
    std::string nation;  // the opponent's country after it ("" = unknown)
    bool started;        // the match start was raised
    bool ended;          // this side left, told the opponent and showed a disconnect
  };
  // Bad input has three outcomes here. A malformed or unexpected message changes nothing, a
  // country that is not two letters becomes "none", and a well-formed map index outside 1 to 30
  // ends the match. The 30 comes from multiStageCount in MatchSide. Map 30 itself starts the match
  // even though no country has arrived, and a map message one byte short is ignored rather than
  // read as a bad map.
  const Case cases[] = {
      {"empty", {}, "", false, false},
      {"unknown type", {200, 1, 2}, "", false, false},
      {"country of three letters", Text(PTPMESSAGE::GAME_ACCNATION, "gbr"), "none", false, false},
      {"country with a digit", Text(PTPMESSAGE::GAME_ACCNATION, "g1"), "none", false, false},
      {"country not ASCII", Bytes{0, 0xc3, 0xa9}, "none", false, false},
      {"upper-case country", Text(PTPMESSAGE::GAME_ACCNATION, "US"), "us", false, false},
      {"map index of four bytes", Bytes{1, 0, 0, 7}, "", false, false},
      {"map 0", PeerMessage::MapIndex(0), "", false, true},
      {"map 31", PeerMessage::MapIndex(31), "", false, true},
      {"map -1", PeerMessage::MapIndex(-1), "", false, true},
      {"map 30", PeerMessage::MapIndex(30), "", true, false},
      {"cross data not a drive", Text(PTPMESSAGE::GAME_CROSSDATA, "{\"length\":"), "", false, false},
      {"cross data with a bar", Text(PTPMESSAGE::GAME_CROSSDATA, "{\"length\":1}|x"), "", false, false},
      {"cross data too long", Text(PTPMESSAGE::GAME_CROSSDATA, std::string(RecordCar::kMaxJsonBytes + 1, ' ')), "",
       false, false},
      {"cross data beyond a match", Text(PTPMESSAGE::GAME_CROSSDATA, tooManySamples), "", false, false},
      {"start", PeerMessage::Plain(PTPMESSAGE::GAME_START), "", false, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own room and side, so a match ended by one message cannot hide the effect
    // of the next.
    ScriptedService room;
    MatchSide fresh(room, "gb", "me");
    room.participants = {{"them", false}, {"me", true}};
    fresh.protocol.Receive(SENDTYPE::GAME_MULTIGAME, 0, 0, "");
    room.listener->OnRoomConnected(true);
    fresh.protocol.OnRealTimeMessageReceived(c.message);
    EXPECT_EQ(fresh.protocol.enemyNation, c.nation) << c.what;
    EXPECT_EQ(fresh.TextsOf(RECVTYPE::GAME_MATCHSTART).size(), c.started ? 1u : 0u) << c.what;
    EXPECT_TRUE(fresh.TextsOf(RECVTYPE::GAME_CROSSDATA).empty()) << c.what;
    EXPECT_EQ(fresh.Count(RECVTYPE::GAME_ENEMYDISCONNECT), c.ended ? 1 : 0) << c.what;
    EXPECT_EQ(room.leaves, c.ended ? 1 : 0) << c.what;
    // The exit has to be the last message sent; the emptiness test comes first because back()
    // needs at least one element.
    const bool toldExit = !room.sent.empty() && room.sent.back() == PeerMessage::Plain(PTPMESSAGE::GAME_EXIT);
    EXPECT_EQ(toldExit, c.ended) << c.what;
  }
}

TEST_F(ScriptedMatch, ASecondMapDuringTheRaceIsIgnored) {
  StartAsSecond();
  side.protocol.OnRealTimeMessageReceived(PeerMessage::MapIndex(3));
  // Map 4 is in range, so it can only be refused because a race is already on.
  side.protocol.OnRealTimeMessageReceived(PeerMessage::MapIndex(4));
  EXPECT_EQ(side.TextsOf(RECVTYPE::GAME_MATCHSTART).size(), 1u);
}

// ---- two games on a real matchd ----

class LiveMatch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.running()); }
  // Runs both games' frames on real time until `done` or `seconds` have passed; true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    auto last = Clock::now();
    while (Clock::now() < until) {
      const auto now = Clock::now();
      // Frame time is the real time since the previous turn, so the protocol's timers keep pace
      // with the server's even when a turn runs long.
      const float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      for (auto& [client, side, frozen] : games) {
        // A frozen game neither polls nor advances, so to the others it falls silent without
        // closing its connection.
        if (frozen) continue;
        client->Poll();
        side->protocol.Advance(dt);
      }
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Looks once more, since the condition may have come true in the final sleep.
    return done();
  }
  MatchSide& Join(const std::string& nation, const std::string& name) {
    auto client = std::make_unique<MatchdClient>("127.0.0.1", server.port(), 1000);
    auto side = std::make_unique<MatchSide>(*client, nation, name);
    side->protocol.Receive(SENDTYPE::GAME_MULTIGAME, 0, 0, "");
    // The side holds a reference to the client. Both live on the heap, so that reference and the
    // one returned stay valid when the vector grows and moves its entries.
    games.push_back({std::move(client), std::move(side), false});
    return *games.back().side;
  }
  // Both games through to the race on map 7.
  void Matched() {
    a = &Join("gb", "alice");
    // Waits until alice has her room before bob joins, which makes her the first connector and the
    // one who draws the map.
    ASSERT_TRUE(RunUntil([&] { return !a->TextsOf(RECVTYPE::GAME_MATCHROOMCREATE).empty(); }));
    b = &Join("kr", "bob");
    ASSERT_TRUE(RunUntil([&] {
      return !a->TextsOf(RECVTYPE::GAME_MATCHSTART).empty() && !b->TextsOf(RECVTYPE::GAME_MATCHSTART).empty();
    }));
  }

  // Members are destroyed in reverse order, so the side goes before the client it refers to.
  struct Game {
    std::unique_ptr<MatchdClient> client;
    std::unique_ptr<MatchSide> side;
    bool frozen;
  };
  // Declared before games, so it outlives the clients connected to it. The short peer time-out
  // lets a dead game be noticed within the test's limit.
  test::MatchdProcess server{{"--peer-timeout-ms", "1000"}};
  std::vector<Game> games;
  MatchSide* a = nullptr;
  MatchSide* b = nullptr;
};

TEST_F(LiveMatch, TwoGamesMeetExchangeNamesAndCountriesAndRaceOnOneMap) {
  Matched();
  EXPECT_EQ(a->TextsOf(RECVTYPE::GAME_MATCHROOMCREATE), std::vector<std::string>{"12|gb|alice"});
  EXPECT_EQ(a->Count(RECVTYPE::GAME_MATCHREADY), 1);
  EXPECT_EQ(b->Count(RECVTYPE::GAME_MATCHREADY), 1);
  EXPECT_EQ(a->Count(RECVTYPE::GAME_MAPINDEX), 1) << "the first to join draws";
  EXPECT_EQ(b->Count(RECVTYPE::GAME_MAPINDEX), 0);
  // Each side names itself first, so the two texts mirror each other; 7 is the default of
  // mapToDraw.
  EXPECT_EQ(a->TextsOf(RECVTYPE::GAME_MATCHSTART), std::vector<std::string>{"15|gb|alice|kr|bob|7"});
  EXPECT_EQ(b->TextsOf(RECVTYPE::GAME_MATCHSTART), std::vector<std::string>{"15|kr|bob|gb|alice|7"});

  RecordCar window;
  window.SetData(Vec3(1, 2, 3), Vec3(0, 90, 0), 0);
  const std::string ghost = window.Encode(false);
  a->protocol.Receive(SENDTYPE::GAME_CROSSDATA, 0, 0, ghost);
  ASSERT_TRUE(RunUntil([&] { return !b->TextsOf(RECVTYPE::GAME_CROSSDATA).empty(); }));
  EXPECT_EQ(b->TextsOf(RECVTYPE::GAME_CROSSDATA), std::vector<std::string>{"16|" + ghost});
}

TEST_F(LiveMatch, CrossingRematchesStartOneNewMatchInTheSameRoom) {
  Matched();
  a->mapToDraw = 21;
  // Both ask before any frame runs, so neither has seen the other's request. Each then receives it
  // with its own flag already set and calls StartRematch, and the two starts must still make one
  // match.
  a->AskRematch();
  b->AskRematch();
  ASSERT_TRUE(RunUntil([&] {
    return a->TextsOf(RECVTYPE::GAME_MATCHSTART).size() == 2 && b->TextsOf(RECVTYPE::GAME_MATCHSTART).size() == 2;
  }));
  EXPECT_EQ(b->TextsOf(RECVTYPE::GAME_MATCHSTART).back(), "15|kr|bob|gb|alice|21");
  // Runs on for half a second so that a late duplicate would show up in the counts below.
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(a->Count(RECVTYPE::GAME_MATCHREADY), 2) << "once each";
  EXPECT_EQ(b->Count(RECVTYPE::GAME_MATCHREADY), 2);
  EXPECT_TRUE(server.WaitForLog("room 1 opened"));
  EXPECT_EQ(server.Log().find("room 2"), std::string::npos) << "no second room";
}

TEST_F(LiveMatch, LeavingTellsTheOpponent) {
  Matched();
  a->protocol.Receive(SENDTYPE::GAME_EXIT, 0, 0, "");
  ASSERT_TRUE(RunUntil([&] { return b->Count(RECVTYPE::GAME_ENEMYDISCONNECT) > 0; }));
  EXPECT_EQ(a->Count(RECVTYPE::GAME_ENEMYDISCONNECT), 0);
}

TEST_F(LiveMatch, AGameThatDiesIsLostByTheOtherWithinSeconds) {
  Matched();
  // Entry 0 is alice, who joined first. Her client object stays alive, so bob can learn of the
  // loss only from her silence.
  games[0].frozen = true;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntil([&] { return b->Count(RECVTYPE::GAME_ENEMYDISCONNECT) > 0; }, 10));
  // The ping rule needs six checks 5 s apart, which is at least 25 s, so a loss within 5 s must
  // come from the connection.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "ENet's time-out, not the pings";
}

TEST(NoMatchService, TheRoomFailsAndNoMatchStarts) {
  const uint16_t unused = test::MatchdProcess().port();  // a free port, its server gone again
  MatchdClient client("127.0.0.1", unused);
  MatchSide side(client, "gb", "me");
  side.protocol.Receive(SENDTYPE::GAME_MULTIGAME, 0, 0, "");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  // Only the client is polled and the protocol is never advanced, so threadEnd has to be set
  // without any frame time passing.
  while (!side.protocol.threadEnd && std::chrono::steady_clock::now() < until) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(side.protocol.threadEnd);
  EXPECT_EQ(side.TextsOf(RECVTYPE::GAME_MATCHROOMCREATE), std::vector<std::string>{"12|gb|me"})
      << "the match screen opens, to fall back to a computer opponent after its wait";
  EXPECT_EQ(side.Count(RECVTYPE::GAME_MATCHREADY), 0);
}

}  // namespace
}  // namespace holm
