#include "game/services/GameServicePopup.h"

#include "game/services/GPGSManager.h"
#include "game/ui/UIManager.h"

namespace holm {

void GameServicePopup::SetChild() {
  lblTitle = FindChildComponent<ui::Text>(&transform(), "imgPanel/lblTitle");
  lblList = FindChildComponent<ui::Text>(&transform(), "imgPanel/lblList");
  btnClose = FindChildComponent<ui::Button>(&transform(), "imgPanel/btnClose");
  if (ui::Button* button = btnClose.Get()) {
    button->onClick.RemoveAllListeners();
    Handle<GameServicePopup> self(this);
    button->onClick.AddListener([self] {
      if (GameServicePopup* popup = self.Get()) popup->BackKeyAction();
    });
  }
}

void GameServicePopup::Initialize(const Options& options) {
  SetChild();
  const bool leaderboards = options.Get<bool>("leaderboards", false);
  if (ui::Text* title = lblTitle.Get()) title->SetText(leaderboards ? "Leaderboards" : "Achievements");
  if (ui::Text* list = lblList.Get()) list->SetText(leaderboards ? LeaderboardLines() : AchievementLines());
}

void GameServicePopup::BackKeyAction() { UIManager::Instance()->Hide(GetViewName()); }

std::string GameServicePopup::AchievementLines() {
  GPGSManager* manager = GPGSManager::Instance();
  const LocalGameService* service = manager->service();
  std::string lines;
  for (size_t i = 0; i < manager->achieveList.size(); ++i) {
    const bool unlocked = service && service->IsUnlocked(manager->achieveList[i]);
    lines += std::string(unlocked ? "<color=#ffd54aff>[x]</color> " : "[ ] ") + manager->achieveList[i] + "\n";
  }
  return lines;
}

std::string GameServicePopup::LeaderboardLines() {
  GPGSManager* manager = GPGSManager::Instance();
  const LocalGameService* service = manager->service();
  std::string lines;
  for (const std::string& board : manager->leaderList) {
    const std::optional<int> best = service ? service->Best(board) : std::nullopt;
    lines +=
        board + "   " + (service ? service->displayName() : "") + "   " + (best ? std::to_string(*best) : "-") + "\n";
  }
  return lines;
}

}  // namespace holm
