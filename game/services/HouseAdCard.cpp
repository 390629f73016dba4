/*
 * Draws the house ad card and passes the wish to close it on to AdmobManager. The card keeps no
 * clock of its own: each Update reads the remaining seconds and the right to close from the
 * provider, for the kind given in the options.
 */
#include "game/services/HouseAdCard.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "game/services/AdmobManager.h"
#include "game/ui/UIManager.h"

namespace holm {

const char* HouseAdCard::Picture(int index) {
  static constexpr std::array<const char*, kPictureCount> kPictures{"Sprites_2/07_housead/housead_parking",
                                                                    "Sprites_2/07_housead/housead_highway",
                                                                    "Sprites_2/07_housead/housead_match"};
  // The modulo keeps the index inside the table: 3 wraps to picture 0.
  return kPictures[static_cast<size_t>(index) % kPictures.size()];
}

void HouseAdCard::SetChild() {
  imgPicture = FindChildComponent<ui::Image>(&transform(), "imgPicture");
  lblCount = FindChildComponent<ui::Text>(&transform(), "lblCount");
  btnClose = FindChildComponent<ui::Button>(&transform(), "btnClose");
  if (ui::Button* button = btnClose.Get()) {
    // Clearing first keeps a repeated SetChild from stacking listeners, which would make one click
    // close twice.
    button->onClick.RemoveAllListeners();
    Handle<HouseAdCard> self(this);
    button->onClick.AddListener([self] {
      if (HouseAdCard* card = self.Get()) card->OnClickClose();
    });
  }
}

void HouseAdCard::Initialize(const Options& options) {
  SetChild();
  _kind = static_cast<HouseAdProvider::Kind>(options.Get<int>("kind", static_cast<int>(HouseAdProvider::Kind::FULL)));
  if (ui::Image* picture = imgPicture.Get())
    picture->SetSprite(ui::Sprite::Load(Picture(Random::Global().Range(0, kPictureCount))));
  // Sets the count and the close button for this kind right away instead of leaving the prefab's
  // state up until the next update.
  Update();
}

void HouseAdCard::Update() {
  const HouseAdProvider* provider = AdmobManager::Instance()->provider();
  if (!provider) return;
  const float remaining = provider->Remaining(_kind);
  // Rounding up keeps a number on screen until the time is really over: 4.2 shows 5, 0.1 shows 1,
  // and 0 clears the text.
  if (ui::Text* count = lblCount.Get())
    count->SetText(remaining > 0 ? std::to_string(static_cast<int>(std::ceil(remaining))) : "");
  if (ui::Button* button = btnClose.Get()) button->gameObject().SetActive(provider->CanClose(_kind));
}

// The back key also ends up here while the button is hidden, so the view goes away only if
// CloseCard agrees.
void HouseAdCard::OnClickClose() {
  if (AdmobManager::Instance()->CloseCard(_kind)) UIManager::Instance()->Hide(GetViewName());
}

}  // namespace holm
