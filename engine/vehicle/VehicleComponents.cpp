/*
 * Registers the wheel, controller and audio components by name, each with the fields a template
 * can set. Wheel values pass through the component's own accessors, and controller values through
 * SetSettings as a whole struct. Audio values are written straight into the component's public
 * members.
 */
#include "engine/vehicle/VehicleComponents.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

namespace holm {

namespace {
// Number takes its accessors in exactly these two shapes: a const getter returning float and a
// setter taking a float by value.
template <typename T>
using Getter = float (T::*)() const;
template <typename T>
using Setter = void (T::*)(float);

// A float field read and written through the component's accessors.
template <typename T>
void Number(ComponentTypeBuilder<T>& t, const char* name, Getter<T> get, Setter<T> set) {
  // The template keyword is needed because the type of t depends on T; without it the < would be
  // read as a comparison.
  t.template Property<float>(
      name, [get](const T& c) { return (c.*get)(); }, [set](T& c, const float& v) { (c.*set)(v); });
}

// A float of the controller's settings, written through SetSettings so it is checked like any other.
void Setting(ComponentTypeBuilder<VehicleController>& t, const char* name, float VehicleSettings::*field) {
  t.Property<float>(
      name, [field](const VehicleController& c) { return c.settings().*field; },
      [field](VehicleController& c, const float& v) {
        // Changes one member in a copy and hands the whole struct back, so the other settings keep
        // their present values. A template that sets three of these fields calls SetSettings three
        // times, each time with the fields set so far.
        VehicleSettings settings = c.settings();
        settings.*field = v;
        c.SetSettings(settings);
      });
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

void RegisterController() {
  using V = VehicleController;
  auto t = ComponentRegistry::Get().Add<V>("VehicleController");
  Setting(t, "maxForwardSpeed", &VehicleSettings::maxForwardSpeed);
  Setting(t, "maxReverseSpeed", &VehicleSettings::maxReverseSpeed);
  Setting(t, "acceleration", &VehicleSettings::acceleration);
  Setting(t, "engineBraking", &VehicleSettings::engineBraking);
  Setting(t, "maxBrakeForce", &VehicleSettings::maxBrakeForce);
  Setting(t, "brakeForceToMaxSlip", &VehicleSettings::brakeForceToMaxSlip);
  Setting(t, "tireFriction", &VehicleSettings::tireFriction);
  Setting(t, "forceCurveShape", &VehicleSettings::forceCurveShape);
  Setting(t, "maxSteerAngle", &VehicleSettings::maxSteerAngle);
  Setting(t, "highSpeedSteerAngle", &VehicleSettings::highSpeedSteerAngle);
  Setting(t, "steerNarrowSpeed", &VehicleSettings::steerNarrowSpeed);
  Setting(t, "rollingResistance", &VehicleSettings::rollingResistance);
  Setting(t, "antiRoll", &VehicleSettings::antiRoll);
  t.Property<int>(
      "driveType", [](const V& v) { return static_cast<int>(v.settings().driveType); },
      [](V& v, const int& type) {
        VehicleSettings settings = v.settings();
        // The cast alone would accept any number, so the value is first brought into 0..2: 7
        // becomes 2 and -1 becomes 0. A drive type numbered above 2 can't be chosen from a
        // template unless this bound is raised too.
        settings.driveType = static_cast<DriveType>(std::clamp(type, 0, 2));
        v.SetSettings(settings);
      });
  // Bound directly to the member, so setting the wheels does not go through SetSettings.
  t.Field("wheels", &V::wheels);
}

void RegisterAudio() {
  using A = VehicleAudio;
  auto t = ComponentRegistry::Get().Add<A>("VehicleAudio");
  t.Field("engineSampleRpm", &A::engineSampleRpm).Field("offRoadLayers", &A::offRoadLayers);
  // Replaces the whole list, and its length sets the number of forward gears: four ratios make
  // fourth the top gear. With an empty list the gearbox has one forward gear of ratio 1.
  t.Property<std::vector<float>>(
      "gearRatios", [](const A& a) { return a.gearbox.ratios; },
      [](A& a, const std::vector<float>& ratios) { a.gearbox.ratios = ratios; });
  // Multiplies the forward ratios and the reverse ratio alike: a first gear of 3.5 with a final
  // drive of 4 turns the engine 14 times per wheel turn.
  t.Property<float>(
      "finalDrive", [](const A& a) { return a.gearbox.finalDrive; },
      [](A& a, const float& v) { a.gearbox.finalDrive = v; });
  // The gearbox clamps engine speed between idleRpm and maxRpm, so a template must keep idle at or
  // below the maximum. The two are set separately and not compared here.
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
