/*
 * Turns the authored options of an object into a flat list of integers. ApplySource writes the
 * source keys onto the object's components and Encode reads those components back, so the object
 * itself is the state between the two steps and ApplySource has to run first. The list carries no
 * names or tags: the components the object has and the fixed order of the blocks in Encode decide
 * what a number means. A new option therefore needs a place in both directions and in whatever
 * reads the list.
 */
#include "OptionEncoder.h"

#include <algorithm>

#include "ParamReader.h"
#include "TenthsCode.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "game/stage/MapTool_ParkingArea.h"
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

using Values = std::vector<int>;

// A missing key leaves the field as it was, here and in the overload for bool.
void Set(float& field, const std::optional<int>& value) {
  if (value) field = static_cast<float>(*value);
}
void Set(bool& field, const std::optional<bool>& value) {
  if (value) field = *value;
}
int Flag(bool value) { return value ? 1 : 0; }
// The count goes first because further values may follow the list: {3, 7} becomes 2, 3, 7.
void AppendCounted(Values& out, const std::vector<int>& list) {
  out.push_back(static_cast<int>(list.size()));
  out.insert(out.end(), list.begin(), list.end());
}

// Carts and both patrol cars: three values stored x 10.
template <typename T>
void ApplyMover(GameObject& object, ParamReader& keys, float T::*third, const char* thirdKey) {
  // The third field comes as a pointer to member, since it is distance for two of the types and
  // maxVeloDelay for the other. Without the component no key is read.
  if (auto* mover = object.GetComponent<T>()) {
    Set(mover->moveVelo, keys.Whole("moveVelo"));
    Set(mover->waitTime, keys.Whole("waitTime"));
    Set(mover->*third, keys.Whole(thirdKey));
  }
}

template <typename T>
void EncodeMover(GameObject& object, Values& out, float T::*third) {
  // Writes the values in the order ApplyMover takes them; a moveVelo of 5 goes out as 50.
  if (auto* mover = object.GetComponent<T>())
    out.insert(out.end(), {TenthsCode::Tenths(mover->moveVelo), TenthsCode::Tenths(mover->waitTime),
                           TenthsCode::Tenths(mover->*third)});
}

void ApplyRules(GameObject& object, ParamReader& keys) {
  if (auto* lane = object.GetComponent<LaneMObject>()) {
    Set(lane->isTutorial, keys.Bool("tutorial"));
    // The loader appends to what the template holds; the authored list replaces it here.
    if (auto list = keys.WholeList("laneDistances")) lane->moveDistanceList = *list;
  }
  if (auto* light = object.GetComponent<TrafficLightObject>()) {
    Set(light->redDelay, keys.Whole("red"));
    Set(light->greenDelay, keys.Whole("green"));
    Set(light->yellowDelay, keys.Whole("yellow"));
    Set(light->awakeLength, keys.Whole("awakeLength"));
    Set(light->signEndLength, keys.Whole("signEndLength"));
  }
  if (auto* limit = object.GetComponent<SpeedLimitObject>()) {
    Set(limit->limitSpeed, keys.Whole("limit"));
    Set(limit->signLength, keys.Whole("signLength"));
    Set(limit->signEndLength, keys.Whole("signEndLength"));
  }
  if (auto* notice = object.GetComponent<NoticeObject>()) {
    // The position in this list becomes the enum value, left 0, right 1 and parking 2, so the
    // order must follow NoticeKind.
    static const std::vector<std::string> kinds{"left", "right", "parking"};
    if (auto kind = keys.String("notice")) {
      const auto found = std::find(kinds.begin(), kinds.end(), *kind);
      if (found == kinds.end())
        keys.Error("\"notice\" must be left, right or parking");
      else
        notice->noticeKind = static_cast<NoticeKind>(found - kinds.begin());
    }
  }
  if (auto* popup = object.GetComponent<NoticePopupGenerateObject>())
    if (auto kind = keys.Whole("popup")) popup->noticePopupKind = static_cast<NoticePopupKind>(*kind);
}

void ApplyTraffic(GameObject& object, ParamReader& keys, GameObject& roadRoot, bool isMission) {
  if (auto* path = object.GetComponent<CarPathObject>()) {
    // Comes from the caller and not from a key.
    path->isMission = isMission;
    if (auto type = keys.String("carType")) {
      if (*type != "car" && *type != "bus") keys.Error("\"carType\" must be car or bus");
      path->carType = *type == "bus" ? CarType::CarType_Bus : CarType::CarType_Car;
    }
    Set(path->carSpeed, keys.Whole("speed"));
    Set(path->isTutorial, keys.Bool("tutorial"));
    if (auto cars = keys.WholeList("cars")) path->distanceTravelledList = *cars;
  }
  if (auto* area = object.GetComponent<ParkingArea>()) Set(area->isTutorial, keys.Bool("tutorial"));
  auto* generator = object.GetComponent<GeneratePath>();
  if (!generator) return;
  generator->rootPlane = &roadRoot;
  if (auto lane = keys.Whole("lane")) {
    if (*lane < 0 || *lane > 4) keys.Error("a car path's \"lane\" must be 0 to 4");
    generator->laneType = static_cast<LaneType>(*lane);
  }
  // Comes before the edits, because they replace points of the generated path by index.
  generator->OnGeneratePath();
  const nlohmann::json* edits = keys.Raw("wayPoints");
  auto* holder = object.GetComponent<PathCreator>();
  if (!edits || !holder) return;
  // A copy, so the edits below do not touch the generator's own points, which WayPointEdits later
  // compares with the path.
  std::vector<Vec3> points = generator->GetWayPointList();
  for (const nlohmann::json& edit : *edits) {
    // The order of the tests matters: the array and its size are checked before an element is
    // read, and the type before the index is converted. With 4 way points [3, 1.5, -2] passes,
    // while [4, 1.5, -2] is reported.
    const bool valid = edit.is_array() && edit.size() == 3 && edit[0].is_number_integer() && edit[1].is_number() &&
                       edit[2].is_number() && edit[0].get<int>() >= 0 && edit[0].get<size_t>() < points.size();
    if (!valid) {
      keys.Error("\"wayPoints\" holds [way point, x, z] with a way point below " + std::to_string(points.size()));
      continue;
    }
    // An edit gives the new position itself, not an offset, and sets the height to 0.
    points[edit[0].get<size_t>()] = Vec3(edit[1].get<float>(), 0, edit[2].get<float>());
  }
  // The loop is rebuilt once from the whole list, so way points without an edit go in at their
  // generated positions.
  holder->SetBezierPath(GeneratePath::MakeLoopPath(std::move(points)));
}

}  // namespace

// The steps look for their own components and do nothing without them, so the same call serves
// different kinds of object.
void OptionEncoder::ApplySource(GameObject& object, ParamReader& keys, GameObject& roadRoot, bool isMission) {
  ApplyMover<CartObject>(object, keys, &CartObject::distance, "distance");
  ApplyMover<PatrolCarObject>(object, keys, &PatrolCarObject::distance, "distance");
  ApplyMover<PatrolCar2Object>(object, keys, &PatrolCar2Object::maxVeloDelay, "maxVeloDelay");
  ApplyRules(object, keys);
  ApplyTraffic(object, keys, roadRoot, isMission);
}

// The order of the blocks is the format, so moving one changes the meaning of the numbers after
// it. An object with none of these components gives an empty list.
std::vector<int> OptionEncoder::Encode(GameObject& object) {
  Values out;
  EncodeMover<CartObject>(object, out, &CartObject::distance);
  EncodeMover<PatrolCarObject>(object, out, &PatrolCarObject::distance);
  EncodeMover<PatrolCar2Object>(object, out, &PatrolCar2Object::maxVeloDelay);
  // ApplySource does not set this index; it goes out as the object holds it.
  if (auto* tool = object.GetComponent<MapTool_ParkingArea>()) out.push_back(tool->parkingAreaIndex);
  if (auto* lane = object.GetComponent<LaneMObject>()) {
    out.push_back(Flag(lane->isTutorial));
    AppendCounted(out, lane->moveDistanceList);
  }
  // The three delays are cut to whole numbers, while the two lengths go out in tenths.
  if (auto* light = object.GetComponent<TrafficLightObject>())
    out.insert(out.end(), {static_cast<int>(light->redDelay), static_cast<int>(light->greenDelay),
                           static_cast<int>(light->yellowDelay), TenthsCode::Tenths(light->awakeLength),
                           TenthsCode::Tenths(light->signEndLength)});
  if (auto* limit = object.GetComponent<SpeedLimitObject>())
    out.insert(out.end(), {TenthsCode::Tenths(limit->limitSpeed), TenthsCode::Tenths(limit->signLength),
                           TenthsCode::Tenths(limit->signEndLength)});
  if (auto* notice = object.GetComponent<NoticeObject>()) out.push_back(static_cast<int>(notice->noticeKind));
  if (auto* popup = object.GetComponent<NoticePopupGenerateObject>())
    out.push_back(static_cast<int>(popup->noticePopupKind));
  // A path with speed 12, neither mission nor tutorial, and cars at 5 and 9 gives its type and
  // then 120, 0, 0, 2, 5, 9.
  if (auto* path = object.GetComponent<CarPathObject>()) {
    out.insert(out.end(), {static_cast<int>(path->carType), TenthsCode::Tenths(path->carSpeed), Flag(path->isMission),
                           Flag(path->isTutorial)});
    AppendCounted(out, path->distanceTravelledList);
  }
  if (auto* area = object.GetComponent<ParkingArea>()) out.push_back(Flag(area->isTutorial));
  if (auto* generator = object.GetComponent<GeneratePath>()) out.push_back(static_cast<int>(generator->laneType));
  // The edits come last because they carry no count: their number shows only in the length of the
  // list.
  const Values edits = WayPointEdits(object);
  out.insert(out.end(), edits.begin(), edits.end());
  return out;
}

// Finds the edits by comparing the path's anchors with the points the generator gives, since no
// record of them is kept. The result is a run of triples: way point, x, z.
std::vector<int> OptionEncoder::WayPointEdits(GameObject& object) {
  Values out;
  auto* holder = object.GetComponent<PathCreator>();
  auto* generator = object.GetComponent<GeneratePath>();
  if (!holder || !generator) return out;
  const std::vector<Vec3> generated = generator->GetWayPointList();
  const BezierPath& path = holder->bezierPath();
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (int k = 0; k < path.NumAnchorPoints() && static_cast<size_t>(k) < generated.size(); ++k) {
    const Vec3 anchor = path.GetAnchorPoint(k);
    // A distance of up to 0.1 counts as unmoved, so small rounding differences do not turn into
    // edits.
    if (glm::distance(anchor, generated[k]) <= 0.1f) continue;
    // Way point 1 moved to x 2.5, z 5 gives 1, 250, 500; the height is not written.
    out.insert(out.end(), {k, TenthsCode::Hundredths(anchor.x), TenthsCode::Hundredths(anchor.z)});
  }
  return out;
}

}  // namespace holm
