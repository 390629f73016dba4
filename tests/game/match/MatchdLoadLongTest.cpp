// The long load on holmtrace-matchd: 200 players in 100 rooms through a whole match each (a minute's
// messages: countries, a ghost window every tick, pings), with the server's cost per room.
#include <cstdio>

#include "tests/game/match/MatchdLoad.h"

namespace holm {
namespace {

TEST(MatchdLoadLong, AHundredRoomsThroughAWholeMatch) {
  // About what one player sends in a match: 270 messages in 60.9 s, most of them 600-byte windows.
  constexpr int kMessages = 270;
  const test::LoadResult result = test::RunLoad(100, kMessages, 600, kMessages / 60.9);
  EXPECT_EQ(result.lost, 0u);
  EXPECT_EQ(result.reordered, 0u);
  EXPECT_LT(result.seconds, 120);
  std::printf("load: %.1f s, server CPU %.3f s (%.2f ms per room-match), RSS growth %ld kB (%.1f kB per room)\n",
              result.seconds, result.serverCpuSeconds, result.serverCpuSeconds * 1000 / 100, result.serverRssGrowthKb,
              result.serverRssGrowthKb / 100.0);
}

}  // namespace
}  // namespace holm
