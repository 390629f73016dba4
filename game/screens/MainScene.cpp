/*
 * Empties its own scene object, then has UIManager show MainView.
 */
#include "game/screens/MainScene.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/UIManager.h"

namespace holm {

void MainScene::Start() {
  // A copy, because destroying a child changes the list being walked.
  const std::vector<Transform*> children = transform().children();
  for (Transform* child : children) DestroyImmediate(&child->gameObject());
  UIManager* ui = UIManager::Instance();
  ui->Cleanse();
  ui->Show("MainView");
}

}  // namespace holm
