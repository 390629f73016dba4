/*
 * Carries out a small script of timed actions while the game runs. ShotPlan::Extract reads the
 * script from the command line, and ShotDirector counts frames and performs whatever is due at the
 * end of each one. The car and the game view are looked up at that moment, since they need not
 * exist when the director is made.
 */
#include "ShotDirector.h"

#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameAction.h"
#include "game/stage/GameView.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

constexpr float kDropHeight = 0.5f;

bool ParseFrame(const std::string& text, std::optional<int>& out) {
  int value = 0;
  char extra = 0;
  // The extra %c catches trailing text: "12" converts one item and passes, while "12x" converts
  // two and fails.
  if (std::sscanf(text.c_str(), "%d%c", &value, &extra) != 1 || value < 0) return false;
  out = value;
  return true;
}

bool ParsePlacement(const std::string& text, Vec3& out) {
  char extra = 0;
  // The finite test is needed because %f also accepts "nan" and "inf".
  return std::sscanf(text.c_str(), "%f,%f,%f%c", &out.x, &out.y, &out.z, &extra) == 3 && Math::IsFinite(out);
}

}  // namespace

// The caller passes an empty error, as its emptiness is the result. Options that are not the
// director's stay in args in their order, and so does one of its own that ends the line without a
// value.
bool ShotPlan::Extract(std::vector<std::string>& args, ShotPlan& plan, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--place-at" && hasValue) {
      std::optional<int> frame;
      if (!ParseFrame(args[++i], frame)) error = "--place-at wants a frame number";
      plan.placements.push_back({frame.value_or(0), Vec3(0)});
    } else if (arg == "--place" && hasValue) {
      if (plan.placements.empty())
        error = "--place comes after its --place-at";
      else if (!ParsePlacement(args[++i], plan.placements.back().ground))
        error = "--place wants X,Z,HEADING";
    } else if (arg == "--effect-at" && hasValue) {
      if (!ParseFrame(args[++i], plan.effectFrame)) error = "--effect-at wants a frame number";
    } else if (arg == "--effect" && hasValue) {
      plan.effect = args[++i];
    } else if (arg == "--end-at" && hasValue) {
      if (!ParseFrame(args[++i], plan.endFrame)) error = "--end-at wants a frame number";
    } else {
      rest.push_back(arg);
    }
  }
  args = std::move(rest);
  return error.empty();
}

void ShotDirector::EndOfFrame() {
  // Counted before comparing, so the first frame to end is number 1.
  ++_frame;
  for (const ShotPlan::Placement& placement : _plan.placements)
    if (placement.frame == _frame) PlaceCar(placement.ground);
  // An unset optional never equals a number, so an action that was not asked for does not run.
  if (_plan.effectFrame == _frame) PlayEffect();
  if (_plan.endFrame == _frame) EndRun();
}

void ShotDirector::PlaceCar(const Vec3& place) const {
  GameObject* car = GameObject::Find("PlayerCar");
  if (!car) {
    Log::Warn("holm_look camera: no PlayerCar to place");
    return;
  }
  // A little above the ground, so the car settles onto its wheels instead of starting inside a kerb.
  const Vec3 ground(place.x, car->transform().position().y + kDropHeight, place.y);
  car->transform().SetPositionAndRotation(ground, Math::Euler(Vec3(0, place.z, 0)));
}

void ShotDirector::PlayEffect() const {
  GameObject* car = GameObject::Find("PlayerCar");
  if (car && UIManager::HasInstance()) UIManager::Instance()->SetParticle(&car->transform(), _plan.effect);
}

void ShotDirector::EndRun() const {
  GameView* view = UIManager::HasInstance() ? UIManager::Instance()->GetView<GameView>() : nullptr;
  if (!view) {
    Log::Warn("holm_look camera: no run to end");
    return;
  }
  view->RunGameAction(GameAction::GA_GAMECLEAR);
}

}  // namespace holm
