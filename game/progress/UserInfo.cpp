/*
 * Turns the player record into JSON text and back. Reading starts from a default record and
 * overwrites the members found in the text. It does not adjust list lengths: Repair is a separate
 * step for the caller, to be run before the per-car lists are indexed by car number. Writer and
 * reader must agree on the key names, because a misspelt key reads as missing and quietly keeps
 * the default.
 */
#include "game/progress/UserInfo.h"

#include "game/progress/RecordJson.h"

namespace holm {

namespace {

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
  // Filled apart from out, so a bad component leaves out untouched. Missing components stay 0:
  // {"x": 2} reads as (2, 0, 0, 0).
  Vec4 levels(0.f);
  const bool ok = RecordJson::Member(value, "x", levels.x, JsonField::ReadFloat) &&
                  RecordJson::Member(value, "y", levels.y, JsonField::ReadFloat) &&
                  RecordJson::Member(value, "z", levels.z, JsonField::ReadFloat) &&
                  RecordJson::Member(value, "w", levels.w, JsonField::ReadFloat);
  if (ok) out = levels;
  return ok;
}

}  // namespace

std::vector<bool> UserInfo::StartingCars() {
  std::vector<bool> cars(kCarCount, false);
  // A new player owns the first car, the one the default carIndex of 0 points to.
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

std::optional<UserInfo> UserInfo::FromJson(std::string_view json) {
  const auto parsed = JsonField::Parse(json);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json& o = *parsed;
  UserInfo r;
  // The chain stops at the first member that fails, and the half-filled r is then dropped. A list
  // in the text replaces the default list whole, even when it is shorter.
  const bool ok = RecordJson::Member(o, "saveCount", r.saveCount, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "gold", r.gold, JsonField::ReadInt32) &&
                  RecordJson::List(o, "itemList", r.itemList, JsonField::ReadInt32) &&
                  RecordJson::List(o, "score", r.score, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "everydayEventIndex", r.everydayEventIndex, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "rewardScore", r.rewardScore, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "reviewCount", r.reviewCount, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "lastAccessTimeReward", r.lastAccessTimeReward, JsonField::ReadInt64) &&
                  RecordJson::Member(o, "carIndex", r.carIndex, JsonField::ReadInt32) &&
                  RecordJson::List(o, "carList", r.carList, JsonField::ReadBool) &&
                  RecordJson::List(o, "stageGoldList", r.stageGoldList, JsonField::ReadInt32) &&
                  RecordJson::List(o, "starList", r.starList, JsonField::ReadInt32) &&
                  RecordJson::List(o, "carUpgradeList", r.carUpgradeList, ReadUpgrade) &&
                  RecordJson::List(o, "carExpList", r.carExpList, JsonField::ReadInt32);
  if (!ok) return std::nullopt;
  return r;
}

void UserInfo::Repair() {
  // A default record supplies the wanted lengths. Lists only grow: with 5 cars now and 3 saved,
  // entries 0 to 2 keep their values, 3 and 4 are added, and a longer list stays as it is.
  const UserInfo fresh;
  if (carList.size() < fresh.carList.size()) carList.resize(fresh.carList.size(), false);
  if (carUpgradeList.size() < fresh.carUpgradeList.size())
    carUpgradeList.resize(fresh.carUpgradeList.size(), Vec4(0.f));
  if (carExpList.size() < fresh.carExpList.size()) carExpList.resize(fresh.carExpList.size(), 0);
}

}  // namespace holm
