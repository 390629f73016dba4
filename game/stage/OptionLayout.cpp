/*
 * Hands one flat list of integers out to an object's components through a single shared reader.
 * Apply walks kLayout in order: a step takes nothing when its component is absent and otherwise
 * consumes its values, so where a step starts reading depends on which earlier components are
 * present. A step that returns false makes Apply log once and empty the reader, which leaves
 * nothing for the steps after it. EditPath runs last and treats what remains as way-point edits,
 * or lets the generator build its own path when nothing remains.
 */
#include "game/stage/OptionLayout.h"

#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "game/stage/MapTool_ParkingArea.h"
#include "game/stage/OptionReader.h"
#include "game/world/CarPathObject.h"
#include "game/world/CartObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/LaneMObject.h"
#include "game/world/NoticeObject.h"
#include "game/world/NoticePopupGenerateObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/PatrolCarObject.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {

namespace {

// One component's share of the values. False when it needs more than are left.
using Step = bool (*)(GameObject&, OptionReader&, const OptionContext&);

// The component string is used only in the shortage message; each step finds its component by
// type.
struct LayoutStep {
  const char* component;
  Step decode;
};

// A count followed by that many values; false when they are not all there.
bool ReadCounted(OptionReader& in, std::vector<int>& out) {
  // A negative count fails like one larger than what is left, and `out` is then untouched: 2, 30,
  // 45 adds two values, 3, 30, 45 adds none.
  if (!in.Has(1)) return false;
  const int count = in.Next();
  if (count < 0 || !in.Has(static_cast<size_t>(count))) return false;
  for (int i = 0; i < count; ++i) out.push_back(in.Next());
  return true;
}

// The value has already been taken from the reader, so an unknown one leaves just this field alone
// and the steps after it stay aligned.
template <typename Enum>
void SetEnum(Enum& field, int value, bool known, const OptionContext& context, const char* what) {
  if (known)
    field = static_cast<Enum>(value);
  else
    context.problems.Report(context.where,
                            std::string(what) + " " + std::to_string(value) + " is unknown; default kept");
}

// Three values stored x 10 and read back as whole numbers (carts and patrol cars).
template <typename T, float T::*First, float T::*Second, float T::*Third>
bool ThreeTenths(GameObject& object, OptionReader& in, const OptionContext&) {
  // An absent component counts as success with nothing taken: the list holds no values for it, so
  // the next component starts at the same position.
  auto* component = object.GetComponent<T>();
  if (!component) return true;
  if (!in.Has(3)) return false;
  // The order of the template arguments is the storage order: 59, -15, 120 sets First to 5, Second
  // to -1 and Third to 12.
  component->*First = in.NextTenths();
  component->*Second = in.NextTenths();
  component->*Third = in.NextTenths();
  return true;
}

bool ParkingTool(GameObject& object, OptionReader& in, const OptionContext&) {
  auto* tool = object.GetComponent<MapTool_ParkingArea>();
  if (!tool) return true;
  if (!in.Has(1)) return false;
  tool->parkingAreaIndex = in.Next();
  return true;
}

// Both parts are read into locals first, so a list that ends inside the distances changes neither
// field. The distances are added behind those the component already holds, whereas CarPath
// replaces its list.
bool LaneMission(GameObject& object, OptionReader& in, const OptionContext&) {
  auto* lane = object.GetComponent<LaneMObject>();
  if (!lane) return true;
  if (!in.Has(1)) return false;
  const bool isTutorial = in.NextBool();
  std::vector<int> distances;
  if (!ReadCounted(in, distances)) return false;
  lane->isTutorial = isTutorial;
  lane->moveDistanceList.insert(lane->moveDistanceList.end(), distances.begin(), distances.end());
  return true;
}

bool TrafficLight(GameObject& object, OptionReader& in, const OptionContext&) {
  auto* light = object.GetComponent<TrafficLightObject>();
  if (!light) return true;
  // One check covers all five values, so either every field is set or none is.
  const bool enough = in.Has(5);
  if (enough) {
    // The delays are stored as plain whole numbers and only the two lengths as x 10: 30, 20, 3,
    // 155, 80 gives delays of 30, 20 and 3 and lengths of 15 and 8.
    light->redDelay = static_cast<float>(in.Next());
    light->greenDelay = static_cast<float>(in.Next());
    light->yellowDelay = static_cast<float>(in.Next());
    light->awakeLength = in.NextTenths();
    light->signEndLength = in.NextTenths();
  }
  // Placed along the road even with its default values.
  light->LaneSet();
  return enough;
}

bool SpeedLimit(GameObject& object, OptionReader& in, const OptionContext&) {
  auto* limit = object.GetComponent<SpeedLimitObject>();
  if (!limit) return true;
  const bool enough = in.Has(3);
  if (enough) {
    limit->limitSpeed = in.NextTenths();
    limit->signLength = in.NextTenths();
    limit->signEndLength = in.NextTenths();
  }
  // Runs after the fields are set, and also when the values ran short, as for the traffic light.
  limit->LaneSet();
  return enough;
}

bool Notice(GameObject& object, OptionReader& in, const OptionContext& context) {
  auto* notice = object.GetComponent<NoticeObject>();
  if (!notice) return true;
  if (!in.Has(1)) return false;
  const int kind = in.Next();
  SetEnum(notice->noticeKind, kind, kind >= 0 && kind <= 2, context, "noticeKind");
  return true;
}

bool NoticePopup(GameObject& object, OptionReader& in, const OptionContext& context) {
  auto* popup = object.GetComponent<NoticePopupGenerateObject>();
  if (!popup) return true;
  if (!in.Has(1)) return false;
  const int kind = in.Next();
  // The known kinds have gaps, so one range check would not do: 6 and 16 are accepted, 7 is
  // reported.
  const bool known = (kind >= 3 && kind <= 6) || kind == 16 || kind == 21;
  SetEnum(popup->noticePopupKind, kind, known, context, "noticePopupKind");
  return true;
}

bool CarPath(GameObject& object, OptionReader& in, const OptionContext& context) {
  auto* path = object.GetComponent<CarPathObject>();
  if (!path) return true;
  if (!in.Has(4)) return false;
  const int carType = in.Next();
  const float carSpeed = in.NextTenths();
  const bool isMission = in.NextBool();
  const bool isTutorial = in.NextBool();
  std::vector<int> distances;
  // No field is touched before the distances are known to be complete. An unknown carType, in
  // contrast, costs only that field; speed, flags and distances still apply.
  if (!ReadCounted(in, distances)) return false;
  SetEnum(path->carType, carType, carType == 0 || carType == 1, context, "carType");
  path->carSpeed = carSpeed;
  path->isMission = isMission;
  path->isTutorial = isTutorial;
  path->distanceTravelledList = std::move(distances);
  return true;
}

bool Parking(GameObject& object, OptionReader& in, const OptionContext&) {
  auto* area = object.GetComponent<ParkingArea>();
  if (!area) return true;
  if (!in.Has(1)) return false;
  area->isTutorial = in.NextBool();
  return true;
}

bool Generator(GameObject& object, OptionReader& in, const OptionContext&) {
  auto* generator = object.GetComponent<GeneratePath>();
  if (!generator) return true;
  if (!in.Has(1)) return false;
  // Any value is kept: lanes outside the table run on the reference line.
  generator->laneType = static_cast<LaneType>(in.Next());
  return true;
}

// The row order is part of the data format: swapping two rows would hand values to the wrong
// component on an object that carries both.
constexpr LayoutStep kLayout[] = {
    {"CartObject", &ThreeTenths<CartObject, &CartObject::moveVelo, &CartObject::waitTime, &CartObject::distance>},
    {"PatrolCarObject",
     &ThreeTenths<PatrolCarObject, &PatrolCarObject::moveVelo, &PatrolCarObject::waitTime, &PatrolCarObject::distance>},
    {"PatrolCar2Object", &ThreeTenths<PatrolCar2Object, &PatrolCar2Object::moveVelo, &PatrolCar2Object::waitTime,
                                      &PatrolCar2Object::maxVeloDelay>},
    {"MapTool_ParkingArea", &ParkingTool},
    {"LaneMObject", &LaneMission},
    {"TrafficLightObject", &TrafficLight},
    {"SpeedLimitObject", &SpeedLimit},
    {"NoticeObject", &Notice},
    {"NoticePopupGenerateObject", &NoticePopup},
    {"CarPathObject", &CarPath},
    {"ParkingArea", &Parking},
    {"GeneratePath", &Generator},
};

// What is left: way-point edits (index, x * 100, z * 100) on the generated way points.
void EditPath(GameObject& object, OptionReader& in, const OptionContext& context) {
  auto* holder = object.GetComponent<PathCreator>();
  auto* generator = object.GetComponent<GeneratePath>();
  // Filled in before the generator is used below, and only when it has no root of its own.
  if (generator && !generator->rootPlane && context.roadRoot) generator->rootPlane = context.roadRoot;
  if (!holder) {
    if (in.remaining() > 0)
      context.problems.Report(context.where, std::to_string(in.remaining()) + " Option values are left over");
    return;
  }
  if (!generator) {
    if (in.remaining() > 0) context.problems.Report(context.where, "way-point edits without a GeneratePath; ignored");
    return;
  }
  // Without edits the generator builds the path itself; with edits the path is built here from its
  // way points.
  if (in.remaining() == 0) return generator->OnGeneratePath();
  std::vector<Vec3> points = generator->GetWayPointList();
  while (in.Has(3)) {
    // All three numbers are taken before the index is checked, so a skipped edit leaves the reader
    // at the start of the next one. 4, 250, -1000 moves point 4 to x 2.5, z -10.
    const int index = in.Next();
    const float x = static_cast<float>(in.Next()) / 100.f;
    const float z = static_cast<float>(in.Next()) / 100.f;
    if (index < 0 || static_cast<size_t>(index) >= points.size()) {
      context.problems.Report(context.where, "way-point edit of point " + std::to_string(index) + " outside the " +
                                                 std::to_string(points.size()) + " points; skipped");
      continue;
    }
    // The point is replaced as a whole, so its height becomes 0; when an index occurs twice, the
    // later edit wins.
    points[index] = Vec3(x, 0.f, z);
  }
  if (in.remaining() > 0) context.problems.Report(context.where, "an unfinished way-point edit is ignored");
  holder->SetBezierPath(GeneratePath::MakeLoopPath(std::move(points)));
}

}  // namespace

// For an object with a MapTool_ParkingArea and a TrafficLightObject, the list 3, 30, 20, 5, 155,
// 80 gives index 3 to the first and the other five values to the light, with nothing left for
// EditPath.
void OptionLayout::Apply(GameObject& object, const std::vector<int>& option, const OptionContext& context) {
  OptionReader in(option);
  bool ranShort = false;
  for (const LayoutStep& step : kLayout) {
    // The loop goes on after a shortage because the traffic light and speed limit steps call
    // LaneSet even without values; ranShort keeps their failures out of the log.
    if (step.decode(object, in, context) || ranShort) continue;
    ranShort = true;
    context.problems.Report(context.where, std::string("Option runs short at ") + step.component +
                                               "; it and the components after it keep their defaults");
    // The remaining values belonged to the component that ran short. Left in place, a later step
    // that needs fewer would take them, or EditPath would read them as edits.
    in.SkipRest();
  }
  EditPath(object, in, context);
}

}  // namespace holm
