#include "game/screens/IntroView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/services/GdprManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"

namespace holm {

void IntroView::Initialize(const Options&) {
  Tween::Kill(this);
  auto* background = FindChildComponent<ui::Image>(&transform(), "imgBg");
  auto* logo = FindChildComponent<ui::Image>(&transform(), "imgBg/imgIcon");
  Sequence sequence = Tween::NewSequence();
  sequence.AppendInterval(kLogoTime);
  // A view without its images still waits the same time before it moves on.
  if (background)
    sequence.Append(Tween::Color(*background, Vec4(0, 0, 0, 1), kFadeTime));
  else
    sequence.AppendInterval(kFadeTime);
  if (logo) sequence.Join(Tween::Fade(*logo, 0, kFadeTime));
  Handle<IntroView> self(this);
  sequence.AppendCallback([self] {
    if (IntroView* view = self.Get()) view->IntroEnd();
  });
  sequence.SetTarget(this);
}

std::string IntroView::NextScenePath() {
  MainManager* main = MainManager::Instance();
  const GdprManager* gdpr = GdprManager::Instance();
  // Asked whatever the answer, as its first answer is drawn only once.
  const bool moreViewOk = MoreManager::Instance()->isMoreViewOk();
  if (!main->GetHardWareInfo().isAgreeKr && main->language == LANGUAGE::KO) return ScenePaths::AgreeScene;
  if (gdpr->isGdprIpChecking || gdpr->isGdprPopOn) return ScenePaths::GdprScene;
  if (!main->isFirstTime && moreViewOk) return ScenePaths::MoreScene;
  return MainScene::GetScenePath();
}

void IntroView::IntroEnd() { SceneLoader::Instance()->SceneLoad(NextScenePath(), 0, GameMode::GM_STAGE, false); }

}  // namespace holm
