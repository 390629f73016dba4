/*
 * Shows either the achievements or the leaderboards as plain lines of text in one popup.
 * Initialize finds the child components, reads the "leaderboards" option that GPGSManager sets,
 * and fills the list from the manager's ids and the state of its LocalGameService. The text is
 * built once for each Initialize and does not follow later changes.
 */
#include "game/services/GameServicePopup.h"

#include <array>

#include "game/data/TextList.h"
#include "game/data/TextManager.h"
#include "game/services/GPGSManager.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// What each achievement asks, in the order of ACHIEVEMENT: a count of cleared stages or bought cars.
struct Goal {
  TextList text;
  // Only shown to the player; whether the goal is reached comes from the service.
  int count;
};
// Entry i describes achieveList[i], so the order must match: index 1 is 10 cleared stages and
// index 6 is the first bought car.
constexpr std::array<Goal, 10> kGoals{{{TextList::SERVICE_STAGES_CLEARED, 1},
                                       {TextList::SERVICE_STAGES_CLEARED, 10},
                                       {TextList::SERVICE_STAGES_CLEARED, 50},
                                       {TextList::SERVICE_STAGES_CLEARED, 100},
                                       {TextList::SERVICE_STAGES_CLEARED, 200},
                                       {TextList::SERVICE_STAGES_CLEARED, 300},
                                       {TextList::SERVICE_CARS_BOUGHT, 1},
                                       {TextList::SERVICE_CARS_BOUGHT, 5},
                                       {TextList::SERVICE_CARS_BOUGHT, 10},
                                       {TextList::SERVICE_CARS_BOUGHT, 15}}};

}  // namespace

void GameServicePopup::SetChild() {
  lblTitle = FindChildComponent<ui::Text>(&transform(), "imgPanel/lblTitle");
  lblList = FindChildComponent<ui::Text>(&transform(), "imgPanel/lblList");
  btnClose = FindChildComponent<ui::Button>(&transform(), "imgPanel/btnClose");
  if (ui::Button* button = btnClose.Get()) {
    // Initialize may run again on the same popup, and without this each run would add another
    // listener to the button.
    button->onClick.RemoveAllListeners();
    // The listener holds a Handle instead of this, so a click after the popup is destroyed finds
    // null and does nothing.
    Handle<GameServicePopup> self(this);
    button->onClick.AddListener([self] {
      if (GameServicePopup* popup = self.Get()) popup->BackKeyAction();
    });
  }
}

void GameServicePopup::Initialize(const Options& options) {
  SetChild();
  // Without the option the popup shows the achievements.
  const bool leaderboards = options.Get<bool>("leaderboards", false);
  if (ui::Text* title = lblTitle.Get())
    title->SetText(TextManager::Text(leaderboards ? TextList::CENTER_LEADERBOARDS : TextList::CENTER_ACHIEVEMENTS));
  if (ui::Text* list = lblList.Get()) list->SetText(leaderboards ? LeaderboardLines() : AchievementLines());
}

void GameServicePopup::BackKeyAction() { UIManager::Instance()->Hide(GetViewName()); }

std::string GameServicePopup::AchievementLines() {
  GPGSManager* manager = GPGSManager::Instance();
  const LocalGameService* service = manager->service();
  std::string lines;
  // Stops at the shorter of the two lists, so an id without a goal is left out instead of reading
  // past kGoals.
  for (size_t i = 0; i < manager->achieveList.size() && i < kGoals.size(); ++i) {
    const bool unlocked = service && service->IsUnlocked(manager->achieveList[i]);
    // An open goal of 10 gives "[ ] ", the text, then ": 10"; an unlocked one has a coloured "[x]"
    // instead.
    lines += std::string(unlocked ? "<color=#ffd54aff>[x]</color> " : "[ ] ") + TextManager::Text(kGoals[i].text) +
             ": " + std::to_string(kGoals[i].count) + "\n";
  }
  return lines;
}

std::string GameServicePopup::LeaderboardLines() {
  GPGSManager* manager = GPGSManager::Instance();
  const LocalGameService* service = manager->service();
  std::string lines;
  for (const std::string& board : manager->leaderList) {
    // Empty without a service or without a score, and then shown as "-"; a best of 0 is shown as
    // "0".
    const std::optional<int> best = service ? service->Best(board) : std::nullopt;
    lines += TextManager::Text(TextList::SERVICE_STARS) + "   " + (service ? service->displayName() : "") + "   " +
             (best ? std::to_string(*best) : "-") + "\n";
  }
  return lines;
}

}  // namespace holm
