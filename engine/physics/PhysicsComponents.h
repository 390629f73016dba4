#pragma once
// Registers the physics components (Rigidbody and the colliders) with their template fields.

namespace holm {

void RegisterPhysicsComponents();

}  // namespace holm
