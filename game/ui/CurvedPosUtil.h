#pragma once
// Keeps an object at a distance along the road's path and a sideways offset from it. The stage
// tools move objects with it while editing; in a running game it only reads where the object is.
#include "engine/path/PathCreator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class CurvedPosUtil : public Behaviour {
 public:
  // Where the stage tools put a new object.
  static constexpr float kNewObjectLength = 150;

  static void Describe(ComponentTypeBuilder<CurvedPosUtil>& t);

  void Start() override;
  // length and width from the object's place on the path.
  void ReadPosition();
  // Moves the object to length and width when they changed since last applied (or when asked).
  void Apply(bool initialise = false);

  float length = 0;
  // Positive to the object's right.
  float width = 0;
  float bLength = 0;
  float bWidth = 0;
  Handle<PathCreator> tool;

 private:
  // The set path, else the one on the scene object "Plane".
  PathCreator* Path();
};

}  // namespace holm
