#pragma once
// The more-games screen: twelve of the maker's other games from the downloaded catalogue, the ones
// already installed dimmed with a mark, and buttons to the maker's page and on to the lobby. With
// no catalogue the grid stays empty and only the way on is offered.
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/screens/MoreButton.h"
#include "game/services/MoreManager.h"
#include "game/shell/ScenePaths.h"

namespace holm {

class UIMoregames : public Behaviour {
 public:
  static constexpr float kInstalledAlpha = 0.2941f;
  static constexpr float kCellWidth = 180.f;
  static constexpr float kCellHeight = 190.f;
  static const char* GetScenePath() { return ScenePaths::MoreScene; }

  void Start() override;
  // The back key goes on to the lobby.
  void Update() override;

  std::array<Handle<MoreButton>, MoreManager::kIconCount> buttons;

 private:
  void ShowGame(MoreButton& button, const IconInfo& icon, const std::string& backPlate, const std::string& gotIt);
  void LoadPictures(const MoreEtcImgInfo& pictures);
  void PlaceButtons(TAND_SCREEN screen);
};

}  // namespace holm
