/*
 * Turns the player record into JSON text and back, and mends a record whose values would stop
 * play. ToJson and FromJson use the same keys, so a key changed in one must change in the other.
 * FromJson fills a new record in one chain of reads and hands it back only when the whole chain
 * succeeds. It does not call Repair, so a loaded record can still have short car lists or a bad
 * car index until Repair has run.
 */
#include "game/progress/UserInfo.h"

#include "engine/core/Log.h"
#include "game/progress/RecordJson.h"

namespace holm {

namespace {

// Pairs with ReadUpgrade: both use the keys x, y, z and w, so the four levels come back in the
// same places.
Json UpgradeToJson(const Vec4& levels) {
  Json v = Json::object();
  v["x"] = JsonField::FloatToJson(levels.x);
  v["y"] = JsonField::FloatToJson(levels.y);
  v["z"] = JsonField::FloatToJson(levels.z);
  v["w"] = JsonField::FloatToJson(levels.w);
  return v;
}

bool ReadUpgrade(const Json& value, Vec4& out) {
  if (!value.is_object()) return false;
  // Read into a local first, so a value that fails halfway, for example with a good x and y but a
  // wrong z, leaves `out` as it was.
  Vec4 levels(0.f);
  const bool ok = RecordJson::Member(value, "x", levels.x, JsonField::ReadFloat, nullptr) &&
                  RecordJson::Member(value, "y", levels.y, JsonField::ReadFloat, nullptr) &&
                  RecordJson::Member(value, "z", levels.z, JsonField::ReadFloat, nullptr) &&
                  RecordJson::Member(value, "w", levels.w, JsonField::ReadFloat, nullptr);
  if (ok) out = levels;
  return ok;
}

}  // namespace

std::vector<bool> UserInfo::StartingCars() {
  std::vector<bool> cars(kCarCount, false);
  // Car 0 is the one owned at the start. The write needs kCarCount to be at least 1.
  cars[0] = true;
  return cars;
}

std::string UserInfo::ToJson() const {
  Json upgrades = Json::array();
  for (const Vec4& levels : carUpgradeList) upgrades.push_back(UpgradeToJson(levels));
  Json j = Json::object();
  j["saveCount"] = saveCount;
  j["gold"] = gold;
  j["itemList"] = itemList;
  j["score"] = score;
  j["everydayEventIndex"] = everydayEventIndex;
  j["rewardScore"] = rewardScore;
  j["reviewCount"] = reviewCount;
  j["lastAccessTimeReward"] = lastAccessTimeReward;
  j["carIndex"] = carIndex;
  j["carList"] = carList;
  j["stageGoldList"] = stageGoldList;
  j["starList"] = starList;
  j["carUpgradeList"] = std::move(upgrades);
  j["carExpList"] = carExpList;
  return j.dump();
}

std::optional<UserInfo> UserInfo::FromJson(std::string_view json, std::string* problem) {
  // Every build wrote the gold and the cleared stages; a file without them is not a player record.
  const auto parsed = RecordJson::Object(json, {"gold", "starList"}, problem);
  if (!parsed) return std::nullopt;
  const Json& o = *parsed;
  UserInfo r;
  // The chain stops at the first read that fails, so later members are not read and cannot
  // overwrite `problem`.
  const bool ok =
      RecordJson::Member(o, "saveCount", r.saveCount, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "gold", r.gold, JsonField::ReadInt32, problem) &&
      RecordJson::List(o, "itemList", r.itemList, JsonField::ReadInt32, problem) &&
      RecordJson::List(o, "score", r.score, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "everydayEventIndex", r.everydayEventIndex, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "rewardScore", r.rewardScore, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "reviewCount", r.reviewCount, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "lastAccessTimeReward", r.lastAccessTimeReward, JsonField::ReadInt64, problem) &&
      RecordJson::Member(o, "carIndex", r.carIndex, JsonField::ReadInt32, problem) &&
      RecordJson::List(o, "carList", r.carList, JsonField::ReadBool, problem) &&
      RecordJson::List(o, "stageGoldList", r.stageGoldList, JsonField::ReadInt32, problem) &&
      RecordJson::List(o, "starList", r.starList, JsonField::ReadInt32, problem) &&
      RecordJson::List(o, "carUpgradeList", r.carUpgradeList, ReadUpgrade, problem) &&
      RecordJson::List(o, "carExpList", r.carExpList, JsonField::ReadInt32, problem);
  if (!ok) return std::nullopt;
  return r;
}

void UserInfo::Repair() {
  // A new record supplies the wanted lengths. Lists are only lengthened: with 12 cars in the
  // table, a carList of 10 keeps its entries and gains two false ones, while a longer list is not
  // cut.
  const UserInfo fresh;
  if (carList.size() < fresh.carList.size()) carList.resize(fresh.carList.size(), false);
  if (carUpgradeList.size() < fresh.carUpgradeList.size())
    carUpgradeList.resize(fresh.carUpgradeList.size(), Vec4(0.f));
  if (carExpList.size() < fresh.carExpList.size()) carExpList.resize(fresh.carExpList.size(), 0);
  RepairGold();
  // Comes after the padding, because it may write carList[0], which an empty list would not have.
  RepairSelectedCar();
}

void UserInfo::RepairGold() {
  if (gold >= 0) return;
  Log::Warn("Player record: gold {} is below zero; 0 is used", gold);
  gold = 0;
}

// A selected car that does not exist or is not owned would leave the player with no car to drive.
void UserInfo::RepairSelectedCar() {
  if (OwnsCar(carIndex)) return;
  // Searches upward, so the lowest owned car wins: with cars 2 and 5 owned and carIndex 9, car 2
  // is chosen.
  int owned = 0;
  while (owned < static_cast<int>(kCarCount) && !OwnsCar(owned)) ++owned;
  if (owned == static_cast<int>(kCarCount)) {
    // No rule takes a car away; a record that owns none gets the starting car back.
    owned = 0;
    carList[0] = true;
  }
  Log::Warn("Player record: car {} cannot be selected; car {} is used", carIndex, owned);
  carIndex = owned;
}

// Tests the range before reading the list, so a negative or too large index gives false. An entry
// at or past kCarCount counts as not owned even if the list holds true there.
bool UserInfo::OwnsCar(int index) const {
  return index >= 0 && index < static_cast<int>(kCarCount) && static_cast<size_t>(index) < carList.size() &&
         carList[index];
}

}  // namespace holm
