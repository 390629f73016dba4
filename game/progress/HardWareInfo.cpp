/*
 * Turns the device settings into JSON text and back. Reading is strict about form and lenient
 * about values: text that is no object, holds none of the known members or has a member that its
 * reader refuses gives nothing, while a choice number out of range is replaced by its default. The
 * member names stand in ToJson, in kMembers and in the Member calls, and the three must stay in
 * step, or a setting that was saved is not found again on the next load.
 */
#include "game/progress/HardWareInfo.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "game/progress/RecordJson.h"

namespace holm {

std::string HardWareInfo::ToJson() const {
  Json j = Json::object();
  j["isAgreeKr"] = isAgreeKr;
  j["controlType"] = controlType;
  j["sound_bgm"] = sound_bgm;
  j["sound_eff"] = sound_eff;
  j["push"] = push;
  j["isFirebaseStorageRead"] = isFirebaseStorageRead;
  j["cameraType"] = cameraType;
  j["cameraYRot"] = JsonField::FloatToJson(cameraYRot);
  j["cameraXRot"] = JsonField::FloatToJson(cameraXRot);
  j["language"] = language;
  return j.dump();
}

// Each range includes its low end and leaves out its high end: language may be -1 to 15, the
// camera kind 0 to 3. A cameraType of 7 becomes 1 and adds "camera kind 7" to the log text.
void HardWareInfo::ResetUnknownChoices() {
  const HardWareInfo defaults;
  std::string reset;
  auto check = [&reset](int32_t& value, int32_t low, int32_t end, int32_t fallback, const char* name) {
    if (value >= low && value < end) return;
    reset += (reset.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(value);
    value = fallback;
  };
  check(controlType, 0, kControlTypeCount, defaults.controlType, "control type");
  check(cameraType, 0, kCameraTypeCount, defaults.cameraType, "camera kind");
  check(language, kDeviceLanguage, kLanguageCount, defaults.language, "language");
  if (!reset.empty()) Log::Warn("Settings record: unknown {}; the defaults are used instead", reset);
}

std::optional<HardWareInfo> HardWareInfo::FromJson(std::string_view json, std::string* problem) {
  const auto parsed = RecordJson::Object(json, {}, problem);
  if (!parsed) return std::nullopt;
  const Json& o = *parsed;
  static constexpr const char* kMembers[] = {
      "isAgreeKr",  "controlType", "sound_bgm",  "sound_eff", "push", "isFirebaseStorageRead",
      "cameraType", "cameraYRot",  "cameraXRot", "language"};
  // Every build wrote all of them; a file with none of them is not a settings record.
  if (std::none_of(std::begin(kMembers), std::end(kMembers), [&o](const char* key) { return o.contains(key); })) {
    if (problem) *problem = "has no settings member";
    return std::nullopt;
  }
  HardWareInfo r;
  // The chain stops at the first member that fails, so `problem` is not overwritten by a later
  // one.
  const bool ok =
      RecordJson::Member(o, "isAgreeKr", r.isAgreeKr, JsonField::ReadBool, problem) &&
      RecordJson::Member(o, "controlType", r.controlType, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "sound_bgm", r.sound_bgm, JsonField::ReadBool, problem) &&
      RecordJson::Member(o, "sound_eff", r.sound_eff, JsonField::ReadBool, problem) &&
      RecordJson::Member(o, "push", r.push, JsonField::ReadBool, problem) &&
      RecordJson::Member(o, "isFirebaseStorageRead", r.isFirebaseStorageRead, JsonField::ReadBool, problem) &&
      RecordJson::Member(o, "cameraType", r.cameraType, JsonField::ReadInt32, problem) &&
      RecordJson::Member(o, "cameraYRot", r.cameraYRot, JsonField::ReadFloat, problem) &&
      RecordJson::Member(o, "cameraXRot", r.cameraXRot, JsonField::ReadFloat, problem) &&
      RecordJson::Member(o, "language", r.language, JsonField::ReadInt32, problem);
  if (!ok) return std::nullopt;
  // The readers above look at types, not at ranges, so the choice numbers are checked once all
  // members are in.
  r.ResetUnknownChoices();
  return r;
}

}  // namespace holm
