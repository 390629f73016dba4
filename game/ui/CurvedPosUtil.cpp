/*
 * Converts between an object's world position and its length and width along a path. Start reads
 * the current values; after that, changing length or width and calling Apply moves the object.
 * Both record the values in bLength and bWidth, so an Apply with nothing changed leaves the object
 * alone.
 */
#include "game/ui/CurvedPosUtil.h"

#include <glm/geometric.hpp>

namespace holm {

void CurvedPosUtil::Describe(ComponentTypeBuilder<CurvedPosUtil>& t) {
  t.Field("length", &CurvedPosUtil::length)
      .Field("width", &CurvedPosUtil::width)
      .Field("bLength", &CurvedPosUtil::bLength)
      .Field("bWidth", &CurvedPosUtil::bWidth)
      .Field("tool", &CurvedPosUtil::tool);
}

PathCreator* CurvedPosUtil::Path() {
  if (!tool)
    if (GameObject* plane = GameObject::Find("Plane")) tool = plane->GetComponent<PathCreator>();
  return tool.Get();
}

void CurvedPosUtil::Start() { ReadPosition(); }

void CurvedPosUtil::ReadPosition() {
  PathCreator* creator = Path();
  if (!creator) return;
  const VertexPath& path = creator->path();
  Transform& t = transform();
  const Vec3 at = t.position();
  length = path.GetClosestDistanceAlongPath(at);
  if (glm::dot(t.forward(), path.GetDirectionAtDistance(length)) < 0) length = path.length() - length;
  const Vec3 offset = at - path.GetPointAtDistance(length);
  width = glm::length(offset);
  // A vector's length has no sign, so the side comes from the object's own right axis.
  if (glm::dot(t.right(), offset) < 0) width = -width;
  bLength = length;
  bWidth = width;
}

void CurvedPosUtil::Apply(bool initialise) {
  if (!initialise && length == bLength && width == bWidth) return;
  PathCreator* creator = Path();
  if (!creator) return;
  const VertexPath& path = creator->path();
  Transform& t = transform();
  // The rotation goes first because the next line takes the sideways axis from the turned object.
  t.SetRotation(Math::LookRotation(path.GetDirectionAtDistance(length)));
  t.SetPosition(path.GetPointAtDistance(length) + t.right() * width);
  bLength = length;
  bWidth = width;
}

}  // namespace holm
