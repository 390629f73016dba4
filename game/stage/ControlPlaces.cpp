/*
 * Moves the HUD widgets named in a fixed table to their position for the chosen layout, skipping
 * those not found.
 */
#include "game/stage/ControlPlaces.h"

#include <array>

namespace holm {

namespace {

struct ControlPlace {
  const char* widget;
  Vec2 layout0;
  Vec2 layout1;
};
// pnlParkingInfo is not mirrored: it stays on the left and shifts by 50.
constexpr std::array<ControlPlace, 5> kControlPlaces{{
    {"pnlBtns", {-585, 223}, {585, 223}},
    {"pnlParkingInfo", {-378, 300}, {-328, 300}},
    {"btnBreakAccel", {-467, -287}, {467, -287}},
    {"btnGear", {557, 210}, {-557, 210}},
    {"btnHand", {422, -144}, {-422, -144}},
}};

}  // namespace

void ControlPlaces::Place(Transform& hud, int layout) {
  if (layout != 0 && layout != 1) return;
  for (const ControlPlace& place : kControlPlaces) {
    Transform* widget = hud.Find(place.widget);
    if (!widget) continue;
    const Vec2 at = layout == 0 ? place.layout0 : place.layout1;
    // Only x and y change; the widget keeps its depth.
    widget->SetLocalPosition(Vec3(at.x, at.y, widget->localPosition().z));
  }
}

}  // namespace holm
