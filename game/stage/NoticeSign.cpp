/*
 * Turns a road report into a sign sprite or a car effect by name. Both choices look at the traffic
 * light first and then at the speed limit; only the sign goes on to the notice kind. An empty name
 * means there is nothing to show.
 */
#include "game/stage/NoticeSign.h"

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace holm {

namespace {
constexpr const char* kNoticeFolder = "Sprites_2/01_ingame/";
}  // namespace

std::string NoticeSign::SpeedName(int speedLimit) {
  return speedLimit == 80 || speedLimit == 60 || speedLimit == 40 ? std::to_string(speedLimit) : std::string();
}

std::string NoticeSign::PassedEffect(int speedLimit, bool trafficLight) {
  if (trafficLight) return "Particle_Sign_Light";
  const std::string speed = SpeedName(speedLimit);
  return speed.empty() ? std::string() : "Particle_Sign_Speed" + speed;
}

std::string NoticeSign::SignSprite(NoticeKind kind, int speedLimit, bool trafficLight) {
  if (trafficLight) return "ingame_sign_light";
  // A limit decides alone: 50 has no sign and gives an empty name, without falling back to the
  // kind.
  if (speedLimit != 0) {
    const std::string speed = SpeedName(speedLimit);
    return speed.empty() ? std::string() : "ingame_sign_speed" + speed;
  }
  static constexpr std::array<const char*, 3> kKindSprites{"ingame_sign_turn_l", "ingame_sign_turn_r",
                                                           "ingame_sign_parking"};
  const int index = static_cast<int>(kind);
  return index >= 0 && index < static_cast<int>(kKindSprites.size()) ? kKindSprites[index] : std::string();
}

bool NoticeSign::Flash(const Handle<ui::Image>& notice, NoticeKind kind, int speedLimit, bool trafficLight) {
  const std::string sprite = SignSprite(kind, speedLimit, trafficLight);
  if (sprite.empty()) return false;
  if (ui::Image* image = notice.Get()) {
    image->SetSprite(ui::Sprite::Load(std::string(kNoticeFolder) + sprite));
    Sequence flash = Tween::NewSequence();
    // Five fades of half a second, 2.5 seconds in all, ending transparent so the sign needs no
    // hiding afterwards.
    for (float alpha : {0.f, 1.f, 0.f, 1.f, 0.f}) flash.Append(Tween::Fade(*image, alpha, 0.5f));
  }
  // Also true when the HUD lacks the image: the result only tells whether the report has a sign.
  return true;
}

}  // namespace holm
