/*
 * Turns the settings record into one flat JSON object and back. The two directions share their key
 * names only as repeated literals, so a key or a value type changed in one must be changed in the
 * other too. Reading is all or nothing: the members are filled into a fresh default record, which
 * is handed out only when each of them was accepted.
 */
#include "game/progress/HardWareInfo.h"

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
  return j.dump();
}

std::optional<HardWareInfo> HardWareInfo::FromJson(std::string_view json) {
  const auto parsed = JsonField::Parse(json);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json& o = *parsed;
  HardWareInfo r;
  // The chain stops at the first member that is refused. By then r may be half filled, which is
  // why it is dropped instead of returned.
  const bool ok = RecordJson::Member(o, "isAgreeKr", r.isAgreeKr, JsonField::ReadBool) &&
                  RecordJson::Member(o, "controlType", r.controlType, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "sound_bgm", r.sound_bgm, JsonField::ReadBool) &&
                  RecordJson::Member(o, "sound_eff", r.sound_eff, JsonField::ReadBool) &&
                  RecordJson::Member(o, "push", r.push, JsonField::ReadBool) &&
                  RecordJson::Member(o, "isFirebaseStorageRead", r.isFirebaseStorageRead, JsonField::ReadBool) &&
                  RecordJson::Member(o, "cameraType", r.cameraType, JsonField::ReadInt32) &&
                  RecordJson::Member(o, "cameraYRot", r.cameraYRot, JsonField::ReadFloat) &&
                  RecordJson::Member(o, "cameraXRot", r.cameraXRot, JsonField::ReadFloat);
  if (!ok) return std::nullopt;
  return r;
}

}  // namespace holm
