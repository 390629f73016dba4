/*
 * Picks the next scene by testing the steps in order and returning at the first that applies, so
 * the order of the tests is the order of the screens, with the lobby left when none applies.
 */
#include "game/screens/FirstRunRoute.h"

#include "game/data/GameMode.h"
#include "game/progress/MainManager.h"
#include "game/services/GdprManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"

namespace holm {

std::string FirstRunRoute::NextScene(FirstRunStep done) {
  MainManager* main = MainManager::Instance();
  const GdprManager* gdpr = GdprManager::Instance();
  // Asked whatever the answer, as its first answer is drawn only once.
  const bool moreViewOk = MoreManager::Instance()->isMoreViewOk();
  if (done == FirstRunStep::Intro && !main->GetAgreeKr() && main->language == LANGUAGE::KO)
    return ScenePaths::AgreeScene;
  // Consent itself skips this test, so leaving that screen cannot lead back to it while a flag is
  // still set.
  if (done != FirstRunStep::Consent && (gdpr->isGdprIpChecking || gdpr->isGdprPopOn)) return ScenePaths::GdprScene;
  if (!main->isFirstTime && moreViewOk) return ScenePaths::MoreScene;
  return ScenePaths::Main;
}

void FirstRunRoute::GoOn(FirstRunStep done) {
  SceneLoader::Instance()->SceneLoad(NextScene(done), 0, GameMode::GM_STAGE, false);
}

}  // namespace holm
