// The match-making screen, searching and then with both drivers and their flags, rendered through
// the real game on an offscreen GLES surface.
#include "LobbyGolden.h"
#include "game/match/MultiMatchPopup.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

using MatchGoldenTest = LobbyGolden;

TEST_F(MatchGoldenTest, SearchingAndBothDriversKnown) {
  Lobby(30);

  auto* popup = dynamic_cast<MultiMatchPopup*>(UIManager::Instance()->Show(
      MultiMatchPopup::GetViewName(), Options().Set("name1", "Alice").Set("nation1", "gb")));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Shot("match_searching", 30), "");

  popup->Initialize(Options().Set("name2", "Bob").Set("nation2", "kr").Set("mapIndex", 3));
  EXPECT_EQ(Shot("match_found", 10), "");
}

}  // namespace
