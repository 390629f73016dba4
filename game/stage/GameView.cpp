#include "game/stage/GameView.h"

namespace holm {

void GameView::Initialize(const Options&) {}

void GameView::SetChild2() {}

}  // namespace holm
