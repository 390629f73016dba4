/*
 * Describes the vehicle components to the component registry, giving each tunable value a name and
 * a way to read and write it. Values behind accessors go through the Number helper and so keep
 * their setters' checks, while public fields are handed over directly. RegisterVehicleComponents
 * runs the three registrations.
 */
#include "engine/vehicle/VehicleComponents.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

namespace holm {

namespace {
// Member pointers make the compiler check the signatures: a getter that is not const does not fit.
template <typename T>
using Getter = float (T::*)() const;
template <typename T>
using Setter = void (T::*)(float);

// A float field read and written through the component's accessors.
template <typename T>
void Number(ComponentTypeBuilder<T>& t, const char* name, Getter<T> get, Setter<T> set) {
  // The template keyword is needed because the type of t depends on T. The lambdas copy the member
  // pointers, so they stay valid after Number returns.
  t.template Property<float>(
      name, [get](const T& c) { return (c.*get)(); }, [set](T& c, const float& v) { (c.*set)(v); });
}

void RegisterWheel() {
  using W = WheelCollider;
  auto t = ComponentRegistry::Get().Add<W>("WheelCollider");
  Number<W>(t, "radius", &W::radius, &W::SetRadius);
  Number<W>(t, "suspensionDistance", &W::suspensionDistance, &W::SetSuspensionDistance);
  Number<W>(t, "spring", &W::spring, &W::SetSpring);
  Number<W>(t, "damper", &W::damper, &W::SetDamper);
  Number<W>(t, "forceAppPointDistance", &W::forceAppPointDistance, &W::SetForceAppPointDistance);
}

// Only tuning is registered, not the driver's inputs. Writes keep the setters' limits: a
// maxSteerAngle of 120 is stored as 80, and a non-finite one leaves the old value.
void RegisterController() {
  using V = VehicleController;
  auto t = ComponentRegistry::Get().Add<V>("VehicleController");
  Number<V>(t, "maxForwardSpeed", &V::maxForwardSpeed, &V::SetMaxForwardSpeed);
  Number<V>(t, "maxReverseSpeed", &V::maxReverseSpeed, &V::SetMaxReverseSpeed);
  Number<V>(t, "acceleration", &V::acceleration, &V::SetAcceleration);
  Number<V>(t, "engineBraking", &V::engineBraking, &V::SetEngineBraking);
  Number<V>(t, "maxBrakeForce", &V::maxBrakeForce, &V::SetMaxBrakeForce);
  Number<V>(t, "brakeForceToMaxSlip", &V::brakeForceToMaxSlip, &V::SetBrakeForceToMaxSlip);
  Number<V>(t, "tireFriction", &V::tireFriction, &V::SetTireFriction);
  Number<V>(t, "forceCurveShape", &V::forceCurveShape, &V::SetForceCurveShape);
  Number<V>(t, "maxSteerAngle", &V::maxSteerAngle, &V::SetMaxSteerAngle);
  Number<V>(t, "highSpeedSteerAngle", &V::highSpeedSteerAngle, &V::SetHighSpeedSteerAngle);
  Number<V>(t, "steerNarrowSpeed", &V::steerNarrowSpeed, &V::SetSteerNarrowSpeed);
  Number<V>(t, "rollingResistance", &V::rollingResistance, &V::SetRollingResistance);
  Number<V>(t, "antiRoll", &V::antiRoll, &V::SetAntiRoll);
  // The enum travels as an int, clamped before the cast so that 7 becomes 2.
  t.Property<int>(
      "driveType", [](const V& v) { return static_cast<int>(v.driveType()); },
      [](V& v, const int& type) { v.SetDriveType(static_cast<DriveType>(std::clamp(type, 0, 2))); });
  // The order of this list carries meaning: the controller steers entries 0 and 1 and pairs
  // neighbours for anti-roll.
  t.Field("wheels", &V::wheels);
}

void RegisterAudio() {
  using A = VehicleAudio;
  auto t = ComponentRegistry::Get().Add<A>("VehicleAudio");
  t.Field("engineSampleRpm", &A::engineSampleRpm).Field("offRoadLayers", &A::offRoadLayers);
  // A member pointer cannot reach into the nested gearbox settings, so these properties use
  // lambdas. They store values as given, and the next Compute uses them.
  t.Property<std::vector<float>>(
      "gearRatios", [](const A& a) { return a.gearbox.ratios; },
      [](A& a, const std::vector<float>& ratios) { a.gearbox.ratios = ratios; });
  t.Property<float>(
      "finalDrive", [](const A& a) { return a.gearbox.finalDrive; },
      [](A& a, const float& v) { a.gearbox.finalDrive = v; });
  // Idle and maximum speed also set the range over which VehicleAudio raises the turbo and
  // transmission pitch.
  t.Property<float>(
      "idleRpm", [](const A& a) { return a.gearbox.idleRpm; }, [](A& a, const float& v) { a.gearbox.idleRpm = v; });
  t.Property<float>(
      "maxRpm", [](const A& a) { return a.gearbox.maxRpm; }, [](A& a, const float& v) { a.gearbox.maxRpm = v; });
}
}  // namespace

void RegisterVehicleComponents() {
  RegisterWheel();
  RegisterController();
  RegisterAudio();
}

}  // namespace holm
