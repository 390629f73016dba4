/*
 * Joins raw clients two by two, relays numbered messages through them at a steady rate and counts
 * what is missing or out of place. RunLoad starts its own server and drives every client from one
 * thread, then rebuilds each expected text with LoadMessage and compares it by position. It
 * expects only that the server runs and the pairs meet; judging the returned numbers is left to
 * the caller.
 */
#pragma once
// Many rooms through one holmtrace-matchd at once, each pair sending a match's worth of messages at
// a match's pace: every reliable message must arrive, in order, at the other participant. The
// server's CPU time and memory are read from /proc around the run.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/match/RawMatchdPeer.h"
#include "tests/support/MatchdProcess.h"

namespace holm::test {

struct LoadResult {
  double seconds = 0;
  double serverCpuSeconds = 0;
  long serverRssGrowthKb = 0;
  size_t lost = 0;
  // Counts each message that differs from the one expected at its position, so a gap shifts all
  // that follow: receiving 0, 2, 3 counts two.
  size_t reordered = 0;
};

inline std::string LoadMessage(size_t client, int seq, size_t bytes) {
  // Client 3's message 12 begins "3:12:". The size must leave room for this prefix, because resize
  // would cut it.
  std::string message = std::to_string(client) + ":" + std::to_string(seq) + ":";
  message.resize(bytes, 'x');
  return message;
}

// `rooms` pairs; each client sends `messages` messages of `bytes` at `perSecond`.
inline LoadResult RunLoad(size_t rooms, int messages, size_t bytes, double perSecond) {
  MatchdProcess server;
  EXPECT_TRUE(server.running());
  std::vector<std::unique_ptr<RawMatchdPeer>> clients;
  for (size_t room = 0; room < rooms; ++room) {
    for (int side = 0; side < 2; ++side) {
      auto client = std::make_unique<RawMatchdPeer>(server.port());
      client->flushEachSend = false;
      client->Join("p" + std::to_string(clients.size()));
      client->Service(side == 0 ? 5 : 0);
      clients.push_back(std::move(client));
    }
    // Waiting here before the next pair joins keeps clients 2n and 2n + 1 together, which the
    // partner lookup below relies on.
    const bool paired = clients[clients.size() - 2]->WaitFor(matchwire::ServerOp::Connected) &&
                        clients.back()->WaitFor(matchwire::ServerOp::Connected);
    EXPECT_TRUE(paired) << "room " << room;
  }
  const double cpuBefore = server.CpuSeconds();
  const long rssBefore = server.ResidentKb();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // Twice the planned sending time plus 20 s: 300 messages at 10 a second get 80 s.
  const auto deadline = start + std::chrono::duration<double>(messages / perSecond * 2 + 20);
  int sentEach = 0;
  auto allArrived = [&] {
    for (const auto& client : clients)
      if (client->Relayed().size() < static_cast<size_t>(messages)) return false;
    return true;
  };
  while (Clock::now() < deadline && (sentEach < messages || !allArrived())) {
    // The + 1 sends the first message at once; at 10 a second, 0.25 s in, three are due. A late
    // turn catches up in the loop below.
    const int due = std::min(
        messages, static_cast<int>(std::chrono::duration<double>(Clock::now() - start).count() * perSecond) + 1);
    for (; sentEach < due; ++sentEach)
      for (size_t c = 0; c < clients.size(); ++c) clients[c]->Relay(LoadMessage(c, sentEach, bytes));
    for (const auto& client : clients) client->Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  LoadResult result;
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.serverCpuSeconds = server.CpuSeconds() - cpuBefore;
  result.serverRssGrowthKb = server.ResidentKb() - rssBefore;
  for (size_t c = 0; c < clients.size(); ++c) {
    // Flipping the lowest bit swaps the two of a pair, as 4 and 5.
    const size_t partner = c ^ 1u;
    const std::vector<std::string> got = clients[c]->Relayed();
    // The sizes are unsigned, so the comparison keeps a surplus from wrapping into a huge loss.
    result.lost += got.size() < static_cast<size_t>(messages) ? messages - got.size() : 0;
    for (size_t i = 0; i < got.size(); ++i)
      if (got[i] != LoadMessage(partner, static_cast<int>(i), bytes)) ++result.reordered;
  }
  return result;
}

}  // namespace holm::test
