/*
 * Merges samples into a recorded drive and converts the drive to and from JSON. SetData passes
 * positions and rotations separately through Merge, which overwrites, bridges or appends. Encode
 * multiplies components by 10 and Decode divides them again, refusing the whole text at the first
 * field that fails its check. Decode fills the lists directly, without Merge, so their sizes come
 * from the text.
 */
#include "game/data/RecordCar.h"

#include <cmath>

#include "game/data/JsonField.h"

namespace holm {

namespace {

constexpr const char* kVectorKeys[] = {"x", "y", "z"};

// Only the first incoming sample can open a gap, since each later one lands right behind it. With
// 2 samples stored and `frame` 4, slots 2 and 3 get weights 1/3 and 2/3 between stored sample 1
// and the incoming one, which then takes slot 4.
void Merge(std::vector<Vec3>& list, const std::vector<Vec3>& incoming, int frame) {
  for (size_t i = 0; i < incoming.size(); ++i) {
    const size_t target = static_cast<size_t>(frame) + i;
    if (target >= static_cast<size_t>(RecordCar::kMaxSamples)) return;
    if (target < list.size()) {
      list[target] = incoming[i];
      continue;
    }
    const size_t n = list.size();
    while (list.size() < target) {
      const float weight = static_cast<float>(list.size() - n + 1) / static_cast<float>(target - n + 1);
      // With nothing stored there is no start for the line, so the gap is filled with copies of
      // the incoming sample.
      list.push_back(n == 0 ? incoming[i] : glm::mix(list[n - 1], incoming[i], weight));
    }
    list.push_back(incoming[i]);
  }
}

Json VectorToJson(const Vec3& stored) {
  Json json = Json::object();
  for (int axis = 0; axis < 3; ++axis) json[kVectorKeys[axis]] = JsonField::FloatToJson(stored[axis]);
  return json;
}

Json ListToJson(const std::vector<Vec3>& list, bool cutToIntegers) {
  Json json = Json::array();
  for (const Vec3& value : list) {
    Vec3 stored = value * 10.f;
    // Cutting keeps one decimal: 1.27 becomes 12.7, is stored as 12 and decodes as 1.2.
    if (cutToIntegers) stored = glm::trunc(stored);
    json.push_back(VectorToJson(stored));
  }
  return json;
}

std::optional<Vec3> VectorFromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  Vec3 value(0);
  for (int axis = 0; axis < 3; ++axis) {
    const auto it = json.find(kVectorKeys[axis]);
    float component = 0;
    // The finite check is needed beside the limit, because a NaN compares false with every bound
    // and would pass it.
    if (it == json.end() || !JsonField::ReadFloat(*it, component) || !std::isfinite(component) ||
        std::fabs(component) > RecordCar::kMaxStoredComponent)
      return std::nullopt;
    value[axis] = component / 10.f;
  }
  return value;
}

bool ListFromJson(const Json& json, const char* key, std::vector<Vec3>& out) {
  const auto it = json.find(key);
  // An absent list is accepted and stays empty; only a present but malformed one fails the record.
  if (it == json.end()) return true;
  if (!it->is_array() || it->size() > static_cast<size_t>(RecordCar::kMaxSamples)) return false;
  out.reserve(it->size());
  for (const Json& element : *it) {
    const std::optional<Vec3> value = VectorFromJson(element);
    if (!value) return false;
    out.push_back(*value);
  }
  return true;
}

// A sample number: -1 (none) up to the largest a run can reach.
bool FrameFromJson(const Json& json, const char* key, int minimum, int& out) {
  const auto it = json.find(key);
  if (it == json.end()) return true;
  int32_t value = 0;
  if (!JsonField::ReadInt32(*it, value) || value < minimum || value > RecordCar::kMaxSamples) return false;
  out = value;
  return true;
}

}  // namespace

void RecordCar::SetData(const Vec3& pPosition, const Vec3& pEularAngle, int frame) {
  SetData(std::vector<Vec3>{pPosition}, std::vector<Vec3>{pEularAngle}, frame);
}

void RecordCar::SetData(const std::vector<Vec3>& pListPosition, const std::vector<Vec3>& pListEulerAngle, int frame) {
  // A negative number would turn into a huge slot in Merge's unsigned arithmetic.
  if (frame < 0) return;
  Merge(listPosition, pListPosition, frame);
  Merge(listEulerAngles, pListEulerAngle, frame);
}

std::string RecordCar::Encode(bool cutToIntegers) const {
  Json json = Json::object();
  json["length"] = length;
  json["carIndex"] = carIndex;
  json["gameClearFrame"] = gameClearFrame;
  json["gameOverFrame"] = gameOverFrame;
  json["listPosition"] = ListToJson(listPosition, cutToIntegers);
  json["listEulerAngles"] = ListToJson(listEulerAngles, cutToIntegers);
  return json.dump();
}

std::optional<RecordCar> RecordCar::Decode(std::string_view text) {
  if (text.size() > kMaxJsonBytes) return std::nullopt;
  const std::optional<Json> json = JsonField::Parse(text);
  if (!json || !json->is_object()) return std::nullopt;
  RecordCar record;
  if (!FrameFromJson(*json, "length", 0, record.length) || !FrameFromJson(*json, "carIndex", -1, record.carIndex) ||
      !FrameFromJson(*json, "gameClearFrame", -1, record.gameClearFrame) ||
      !FrameFromJson(*json, "gameOverFrame", -1, record.gameOverFrame) ||
      !ListFromJson(*json, "listPosition", record.listPosition) ||
      !ListFromJson(*json, "listEulerAngles", record.listEulerAngles))
    return std::nullopt;
  // FrameFromJson only bounds the index by kMaxSamples, so this narrower check keeps it inside the
  // car list; -1, no car, passes.
  if (record.carIndex >= static_cast<int>(MetaInfo::playerCarList.size())) return std::nullopt;
  return record;
}

}  // namespace holm
