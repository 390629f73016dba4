// holmtrace-matchd as its own process on loopback, met by bare ENet connections.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/MatchWire.h"
#include "tests/game/match/RawMatchdPeer.h"
#include "tests/support/MatchdProcess.h"

namespace holm {
namespace {

using matchwire::ServerOp;
using test::MatchdProcess;
using test::RawMatchdPeer;

// Two peers joined and paired.
struct Pair {
  // Seats the peers in a fixed order. a joins alone and its Progress answer shows it is in the
  // queue before b joins, so a takes index 0 of the room and b index 1, which the tests rely on.
  // The checks are EXPECT because gtest's ASSERT macros return from the function and cannot be
  // used in a constructor, so a pairing that failed shows up later as a missing room.
  explicit Pair(const MatchdProcess& server, const std::string& nameA = "alice", const std::string& nameB = "bob")
      : a(server.port()), b(server.port()) {
    a.Join(nameA);
    EXPECT_TRUE(a.WaitFor(ServerOp::Progress)) << "set-up progress at once on joining the queue";
    b.Join(nameB);
    EXPECT_TRUE(a.WaitFor(ServerOp::Connected));
    EXPECT_TRUE(b.WaitFor(ServerOp::Connected));
  }
  // Reads the room from the first Connected frame the peer has kept, where byte 0 is the
  // operation. Frames are kept only while a peer is serviced, so without an earlier wait for
  // Connected this gives nullopt.
  static std::optional<matchwire::Room> RoomOf(const RawMatchdPeer& peer) {
    for (const auto& frame : peer.frames)
      if (frame[0] == static_cast<uint8_t>(ServerOp::Connected))
        return matchwire::ParseConnected(frame.data(), frame.size());
    return std::nullopt;
  }
  RawMatchdPeer a, b;
};

TEST(Matchd, PairsTwoInOneOrderAndRelaysInOrderBothWays) {
  MatchdProcess server;
  ASSERT_TRUE(server.running());
  Pair pair(server);
  const auto roomA = Pair::RoomOf(pair.a), roomB = Pair::RoomOf(pair.b);
  ASSERT_TRUE(roomA && roomB);
  EXPECT_EQ(roomA->names, (std::vector<std::string>{"alice", "bob"}));
  EXPECT_EQ(roomB->names, roomA->names) << "the same order on both sides";
  EXPECT_EQ(roomA->selfIndex, 0);
  EXPECT_EQ(roomB->selfIndex, 1);

  for (int i = 0; i < 30; ++i) pair.a.Relay("a" + std::to_string(i));
  pair.b.Relay("from b");
  // Each send was flushed at once, but arriving frames are taken in only by Service, so each side
  // needs its own turn before Relayed is read.
  pair.b.Service(300);
  pair.a.Service(100);
  std::vector<std::string> expected;
  for (int i = 0; i < 30; ++i) expected.push_back("a" + std::to_string(i));
  // Comparing whole lists makes a lost, doubled or swapped message fail alike.
  EXPECT_EQ(pair.b.Relayed(), expected);
  EXPECT_EQ(pair.a.Relayed(), std::vector<std::string>{"from b"}) << "nothing comes back to the sender";
  // Each server is a fresh process that numbers its rooms from 1, so the first pair is room 1.
  EXPECT_TRUE(server.WaitForLog("room 1 opened"));
}

TEST(Matchd, GivesItsOwnNamesForNamesUnfitToShow) {
  MatchdProcess server;
  struct Case {
    std::string asked;
    bool kept;
  };
  // A bar, an empty name, a letter outside ASCII and a name of 17 characters are each replaced,
  // while a short name with a space and a digit is kept.
  for (const Case& c : {Case{"a|b", false}, Case{"", false}, Case{std::string("caf\xc3\xa9"), false},
                        Case{"seventeen-letters", false}, Case{"Kim 2", true}}) {
    // Both sides ask for the same name, so even the kept "Kim 2" can go only to the first of them
    // and the second must get another.
    Pair pair(server, c.asked, c.asked);
    const auto room = Pair::RoomOf(pair.a);
    ASSERT_TRUE(room) << c.asked;
    EXPECT_EQ(room->names[0] == c.asked, c.kept) << c.asked;
    EXPECT_TRUE(matchwire::IsValidName(room->names[0]));
    EXPECT_NE(room->names[0], room->names[1]) << "two participants never share a name";
  }
}

TEST(Matchd, DropsAPeerThatBreaksALimitAndTellsTheOther) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::function<void(RawMatchdPeer&)> offend;
    const char* logged;
  };
  // Each case breaks one rule with peer a. Relay puts one operation byte before the payload, so a
  // payload of kMaxFrameBytes makes a frame one byte too long, the 4097 in the log. The flood
  // sends 40 messages at once against a burst of 10 and a rate of 20 a second. The second join
  // comes from a peer that Pair has already joined.
  const Case cases[] = {
      {"oversized message",
       {},
       [](RawMatchdPeer& peer) { peer.Relay(std::string(matchwire::kMaxFrameBytes, 'x')); },
       "message of 4097 bytes"},
      {"message flood",
       {"--rate", "20", "--burst", "10"},
       [](RawMatchdPeer& peer) {
         for (int i = 0; i < 40; ++i) peer.Relay("x");
       },
       "over the message rate"},
      {"unknown operation", {}, [](RawMatchdPeer& peer) { peer.Send({0x7f}); }, "unknown operation"},
      {"second join", {}, [](RawMatchdPeer& peer) { peer.Join("again"); }, "joined twice"},
  };
  for (const Case& c : cases) {
    // A new process for each case takes that case's limits from its command line and starts again
    // at room 1, which the last check looks for.
    MatchdProcess server(c.args);
    Pair pair(server);
    c.offend(pair.a);
    EXPECT_TRUE(pair.a.WaitForDisconnect()) << c.what;
    EXPECT_TRUE(pair.b.WaitFor(ServerOp::PeerLeft)) << c.what;
    EXPECT_TRUE(server.WaitForLog(std::string("dropped: ") + c.logged)) << c.what << "\n" << server.Log();
    EXPECT_TRUE(server.WaitForLog("room 1 closed")) << c.what;
  }
}

TEST(Matchd, ConnectionsHaveACapAndIdleRoomsExpire) {
  MatchdProcess server({"--max-peers", "2", "--room-idle", "0.5"});
  Pair pair(server);
  // The constructor keeps trying for its full 3 s when no connection comes, which also outlasts
  // the 0.5 s a room may stay idle.
  RawMatchdPeer third(server.port());
  EXPECT_FALSE(third.connected) << "past the connection cap";

  EXPECT_TRUE(pair.a.WaitFor(ServerOp::PeerLeft, 3000)) << "the room was idle";
  // Both sides are told when the room closes, so after a's longer wait b needs only a moment to
  // collect its frame.
  EXPECT_TRUE(pair.b.WaitFor(ServerOp::PeerLeft, 100));
  EXPECT_TRUE(server.WaitForLog("room 1 closed (idle)"));
}

TEST(Matchd, AnUnansweringPeerIsLostByTimeOut) {
  MatchdProcess server({"--peer-timeout-ms", "1000"});
  auto pair = std::make_unique<Pair>(server);
  // The first side is never serviced again: it answers nothing, as a killed game would.
  const auto start = std::chrono::steady_clock::now();
  // Waiting services b alone. ENet gives up on a peer whose reliable packets, its pings included,
  // stay unacknowledged, which takes somewhat longer than the 1000 ms asked for, so the bound is
  // loose.
  EXPECT_TRUE(pair->b.WaitFor(ServerOp::PeerLeft, 8000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(Matchd, StatsEveryPeriodAndAStopThatTellsEveryPeer) {
  MatchdProcess server({"--stats-interval", "0.3"});
  Pair pair(server);
  RawMatchdPeer waiting(server.port());
  waiting.Join("w");
  // The Progress answer shows that the third peer is queued, so the stats that follow must count
  // three peers, one room and one waiting.
  ASSERT_TRUE(waiting.WaitFor(ServerOp::Progress));
  EXPECT_TRUE(server.WaitForLog("matchd stats: peers 3 rooms 1 queued 1"));
  EXPECT_EQ(server.Terminate(), 0);
  for (RawMatchdPeer* peer : {&pair.a, &pair.b, &waiting}) {
    // The peers are first serviced after Terminate has returned, so this only collects what the
    // server sent while stopping.
    peer->Service(200);
    EXPECT_TRUE(peer->Has(ServerOp::Shutdown));
  }
  EXPECT_NE(server.Log().find("shutting down, telling 3 peer(s)"), std::string::npos);
}

}  // namespace
}  // namespace holm
