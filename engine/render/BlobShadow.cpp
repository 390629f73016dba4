/*
 * Computes a flat rectangle under an object, turned to its heading, and lists the component in the
 * ActiveSet while it is enabled. The destructor removes it as well, which does nothing if
 * OnDisable already has, so the set keeps no dangling pointer.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/ActiveSet.h"
#include "engine/scene/Transform.h"

namespace holm {

namespace {
// One probe serves all blob shadows; an empty one tests false in Corners.
BlobShadow::GroundProbe& Probe() {
  static BlobShadow::GroundProbe probe;
  return probe;
}
}  // namespace

BlobShadow::~BlobShadow() { ActiveSet<BlobShadow>::Remove(this); }

void BlobShadow::Describe(ComponentTypeBuilder<BlobShadow>& t) {
  t.Field("size", &BlobShadow::size);
  t.Field("opacity", &BlobShadow::opacity);
  t.Field("lift", &BlobShadow::lift);
  t.Field("maxDrop", &BlobShadow::maxDrop);
}

void BlobShadow::SetGroundProbe(GroundProbe probe) { Probe() = std::move(probe); }

std::optional<std::array<Vec3, 4>> BlobShadow::Corners() const {
  const Transform& t = transform();
  const Vec3 origin = t.position();
  float ground = origin.y;
  if (Probe()) {
    auto hit = Probe()(origin, maxDrop);
    if (!hit) return std::nullopt;
    ground = *hit;
  }
  // Heading only: the patch lies flat whatever the object's pitch and roll.
  Vec3 forward = t.forward();
  forward.y = 0;
  // An object facing straight up or down has no heading left, and normalizing a zero vector would
  // give NaN, so world z stands in.
  if (glm::length(forward) < 1e-5f) forward = Vec3(0, 0, 1);
  forward = glm::normalize(forward);
  const Vec3 right(forward.z, 0, -forward.x);
  const Vec3 scale = t.lossyScale();
  const Vec3 c(origin.x, ground + lift, origin.z);
  // Half the length goes each way: 5.2 at scale 1 reaches 2.6 ahead and 2.6 behind. The absolute
  // scale keeps the corner order when the object is mirrored.
  const Vec3 f = forward * (size.y * 0.5f * std::abs(scale.z));
  const Vec3 r = right * (size.x * 0.5f * std::abs(scale.x));
  return std::array<Vec3, 4>{c + f + r, c + f - r, c - f - r, c - f + r};
}

void BlobShadow::OnEnable() { ActiveSet<BlobShadow>::Add(this); }
void BlobShadow::OnDisable() { ActiveSet<BlobShadow>::Remove(this); }

}  // namespace holm
