#pragma once
// A road built the way a stage builds it (road builder with its start piece, pieces joined at their
// end markers, parking layouts, roadside buildings), with objects placed on it and views over it.
#include <string>

#include "LookOptions.h"
#include "LookStudio.h"
#include "engine/scene/GameObject.h"

namespace holm {

class RoadLayout {
 public:
  explicit RoadLayout(LookStudio& studio) : _studio(studio) {}

  // Replaces the current road and what was placed on it; false when a piece template is missing.
  bool Build(const LookRoad& road);
  // Looks from the view's eye at its target, both in the space of its piece, and writes the frame
  // as PNG; false when it cannot.
  bool Shoot(const LookView& view, const std::string& fileName);

  // A copy of a template on the road's reference path `distance` along it, facing the road, moved
  // by `side` in that facing.
  GameObject* PlaceAlong(const std::string& path, float distance, const Vec3& side = Vec3(0));
  // A copy of a template at `at`, turned by `yaw`, in the space of the `piece`-th piece or of
  // `anchor` ("ParkingArea/P001/Bay05") under it.
  GameObject* PlaceOnPiece(const std::string& path, int piece, const Vec3& at, float yaw, const char* anchor = nullptr);
  // Removes what was placed since the road was built.
  void ClearPlaced();

 private:
  Transform* plane() const;
  Transform* piece(int index) const;
  GameObject* Place(const std::string& path);
  void LogProbe(const Transform& piece) const;

  LookStudio& _studio;
  Handle<GameObject> _root;
  Handle<GameObject> _placed;
};

}  // namespace holm
