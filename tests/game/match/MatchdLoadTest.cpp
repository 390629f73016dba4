// A short load on holmtrace-matchd: 20 players in 10 rooms, a burst of messages each.
#include "tests/game/match/MatchdLoad.h"

namespace holm {
namespace {

TEST(MatchdLoad, TenRoomsLoseAndReorderNothing) {
  const test::LoadResult result = test::RunLoad(10, 60, 600, 30);
  EXPECT_EQ(result.lost, 0u);
  EXPECT_EQ(result.reordered, 0u);
  EXPECT_LT(result.seconds, 15);
}

}  // namespace
}  // namespace holm
