#pragma once
// Car templates on a plain asphalt ground, alone or in a grid, photographed.
#include <string>
#include <vector>

#include "LookStudio.h"
#include "engine/scene/GameObject.h"

namespace holm {

class CarLineup {
 public:
  // Lays the ground in `studio`.
  explicit CarLineup(LookStudio& studio);

  // One car, three-quarter view from the front left.
  bool ShootOne(const std::string& name, const std::string& fileName);
  // One car from behind with its brake lamps and left indicators switched on.
  bool ShootLamps(const std::string& name, const std::string& fileName);
  // One car dressed as the opponent's ghost, beside a solid copy of it.
  bool ShootGhost(const std::string& name, const std::string& fileName);
  // All `names` in rows of `perRow`, seen from above the front.
  bool ShootGrid(const std::vector<std::string>& names, int perRow, float spacingX, float spacingZ,
                 const std::string& fileName);

 private:
  void Clear();
  GameObject* Place(const std::string& name, const Vec3& position);

  LookStudio& _studio;
  Handle<GameObject> _cars;
};

}  // namespace holm
