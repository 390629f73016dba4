/*
 * Puts a randomly drawn picture from HouseAdCard's set into the dialog's ad when it starts, and
 * does nothing more.
 */
#include "game/services/HouseAdMiddle.h"

#include "engine/core/Random.h"
#include "game/services/HouseAdCard.h"

namespace holm {

void HouseAdMiddle::Start() {
  imgPicture = FindChildComponent<ui::Image>(&transform(), "imgPicture");
  if (ui::Image* picture = imgPicture.Get())
    picture->SetSprite(ui::Sprite::Load(HouseAdCard::Picture(Random::Global().Range(0, HouseAdCard::kPictureCount))));
}

}  // namespace holm
