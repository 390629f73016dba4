#pragma once
// One entry of a vehicle's wheel list: the wheel that simulates and the model that shows it.
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"
#include "engine/vehicle/WheelCollider.h"

namespace holm {

struct VehicleWheel {
  Handle<WheelCollider> collider;
  Handle<Transform> model;
};

// In templates: { "collider": "Wheel Colliders/Wheel_Front_L", "model": "Car/Wheel_Front_L" }.
template <>
struct FieldCodec<VehicleWheel> {
  static bool Read(const nlohmann::json& j, VehicleWheel& out, const FieldContext& ctx) {
    if (!j.is_object()) return false;
    bool ok = true;
    if (j.contains("collider")) ok &= FieldCodec<Handle<WheelCollider>>::Read(j["collider"], out.collider, ctx);
    if (j.contains("model")) ok &= FieldCodec<Handle<Transform>>::Read(j["model"], out.model, ctx);
    return ok;
  }
  static void Copy(const VehicleWheel& src, VehicleWheel& dst, const CloneMap& map) {
    FieldCodec<Handle<WheelCollider>>::Copy(src.collider, dst.collider, map);
    FieldCodec<Handle<Transform>>::Copy(src.model, dst.model, map);
  }
};

}  // namespace holm
