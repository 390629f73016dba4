#include "game/screens/IntroScene.h"

#include "game/progress/MainManager.h"
#include "game/ui/UIManager.h"

namespace holm {

void IntroScene::Start() {
  // The first touch runs the start-up sequence.
  MainManager::Instance();
  UIManager* ui = UIManager::Instance();
  ui->Cleanse();
  ui->Show("IntroView");
}

}  // namespace holm
