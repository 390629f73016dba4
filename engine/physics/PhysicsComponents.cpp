/*
 * Registers the rigidbody and collider components with ComponentRegistry, giving each property a
 * name, a getter and a setter. Writes go through the components' own setters, so their checks and
 * dirty marking also apply to values set by name. ColliderFields adds the shared collider
 * properties, and RegisterPhysicsComponents then chains the ones particular to each shape.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

namespace {
// Fields every collider has.
template <typename T>
ComponentTypeBuilder<T>& ColliderFields(ComponentTypeBuilder<T>& t) {
  // The `template` keyword is required because t's type depends on T; without it the < would parse
  // as less-than.
  t.template Property<bool>(
      "isTrigger", [](const T& c) { return c.isTrigger(); }, [](T& c, const bool& v) { c.SetTrigger(v); });
  t.template Property<Vec3>(
      "center", [](const T& c) { return c.center(); }, [](T& c, const Vec3& v) { c.SetCenter(v); });
  t.template Property<float>(
      "friction", [](const T& c) { return c.friction(); }, [](T& c, const float& v) { c.SetFriction(v); });
  t.template Property<float>(
      "bounciness", [](const T& c) { return c.bounciness(); }, [](T& c, const float& v) { c.SetBounciness(v); });
  // Returning the same builder lets callers chain their own properties after the shared ones.
  return t;
}

void RegisterRigidbody() {
  auto t = ComponentRegistry::Get().Add<Rigidbody>("Rigidbody");
  using R = Rigidbody;
  t.Property<float>(
      "mass", [](const R& r) { return r.mass(); }, [](R& r, const float& v) { r.SetMass(v); });
  t.Property<bool>(
      "isKinematic", [](const R& r) { return r.isKinematic(); }, [](R& r, const bool& v) { r.SetKinematic(v); });
  t.Property<bool>(
      "useGravity", [](const R& r) { return r.useGravity(); }, [](R& r, const bool& v) { r.SetUseGravity(v); });
  t.Property<float>(
      "drag", [](const R& r) { return r.drag(); }, [](R& r, const float& v) { r.SetDrag(v); });
  t.Property<float>(
      "angularDrag", [](const R& r) { return r.angularDrag(); }, [](R& r, const float& v) { r.SetAngularDrag(v); });
  // A plain int holding RigidbodyConstraints bits: freezing position Y and rotation X is 4 + 16 =
  // 20.
  t.Property<int>(
      "constraints", [](const R& r) { return r.constraints(); }, [](R& r, const int& v) { r.SetConstraints(v); });
  t.Property<int>(
      "collisionDetectionMode", [](const R& r) { return static_cast<int>(r.collisionDetectionMode()); },
      [](R& r, const int& v) {
        // The getter writes the enum's number, so Continuous has to remain 1. Any other number, 7
        // for instance, selects Discrete.
        r.SetCollisionDetectionMode(v == 1 ? CollisionDetectionMode::Continuous : CollisionDetectionMode::Discrete);
      });
  t.Property<Vec3>(
      "centerOfMass", [](const R& r) { return r.centerOfMass(); }, [](R& r, const Vec3& v) { r.SetCenterOfMass(v); });
}
}  // namespace

void RegisterPhysicsComponents() {
  RegisterRigidbody();

  // The builder gets a name because ColliderFields takes a non-const reference, which a temporary
  // could not bind to.
  auto box = ComponentRegistry::Get().Add<BoxCollider>("BoxCollider");
  ColliderFields(box).Property<Vec3>(
      "size", [](const BoxCollider& c) { return c.size(); }, [](BoxCollider& c, const Vec3& v) { c.SetSize(v); });

  auto sphere = ComponentRegistry::Get().Add<SphereCollider>("SphereCollider");
  ColliderFields(sphere).Property<float>(
      "radius", [](const SphereCollider& c) { return c.radius(); },
      [](SphereCollider& c, const float& v) { c.SetRadius(v); });

  using Capsule = CapsuleCollider;
  auto capsule = ComponentRegistry::Get().Add<Capsule>("CapsuleCollider");
  // Radius, height and direction are set one at a time, so the capsule passes through intermediate
  // combinations while its fields are being filled in.
  ColliderFields(capsule)
      .Property<float>(
          "radius", [](const Capsule& c) { return c.radius(); }, [](Capsule& c, const float& v) { c.SetRadius(v); })
      .Property<float>(
          "height", [](const Capsule& c) { return c.height(); }, [](Capsule& c, const float& v) { c.SetHeight(v); })
      .Property<int>(
          "direction", [](const Capsule& c) { return c.direction(); },
          [](Capsule& c, const int& v) { c.SetDirection(v); });

  auto mesh = ComponentRegistry::Get().Add<MeshCollider>("MeshCollider");
  // The getters return copies of the lists, so editing a returned list does not change the
  // collider; it has to be set again. Vertices and triangles are separate properties and may
  // arrive in either order, since MeshCollider compares them when the shape is built. A vertex
  // list with a refused value leaves the previous vertices in place.
  ColliderFields(mesh)
      .Property<std::vector<Vec3>>(
          "vertices", [](const MeshCollider& c) { return c.vertices(); },
          [](MeshCollider& c, const std::vector<Vec3>& v) { c.SetVertices(v); })
      .Property<std::vector<int>>(
          "triangles", [](const MeshCollider& c) { return c.triangles(); },
          [](MeshCollider& c, const std::vector<int>& v) { c.SetTriangles(v); });
}

}  // namespace holm
