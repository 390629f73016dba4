#pragma once
// The device settings record, saved as "/Json/hardwareInfo.json".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace holm {

struct HardWareInfo {
  static constexpr int32_t kControlTypeCount = 2;  // wheel and lever, or arrow buttons
  static constexpr int32_t kCameraTypeCount = 4;   // three chase distances and the driver's seat
  static constexpr int32_t kLanguageCount = 16;
  static constexpr int32_t kDeviceLanguage = -1;  // follow the language the device reports

  bool isAgreeKr = false;
  int32_t controlType = 0;
  bool sound_bgm = true;
  bool sound_eff = true;
  bool push = true;
  bool isFirebaseStorageRead = false;  // the one-time cloud restore has been done
  int32_t cameraType = 1;
  float cameraYRot = 1.0471976f;       // pi / 3, radians
  float cameraXRot = -1.5707964f;      // -pi / 2, radians
  int32_t language = kDeviceLanguage;  // a LANGUAGE value the player chose

  std::string ToJson() const;
  // nullopt, with what is wrong in `problem`, when the text is not a settings record; missing
  // members keep their defaults, but at least one must be there. A control type, camera kind or
  // language the game does not have falls back to its default, with one log line.
  static std::optional<HardWareInfo> FromJson(std::string_view json, std::string* problem = nullptr);

  bool operator==(const HardWareInfo&) const = default;

 private:
  void ResetUnknownChoices();
};

}  // namespace holm
