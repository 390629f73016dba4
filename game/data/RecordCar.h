#pragma once
// One recorded drive: a position and a rotation per sample (one sample per 0.25-s clock tick), and
// the sample numbers at which that drive cleared the stage or went out. Files and peer messages
// carry every vector component times 10.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/MetaInfo.h"

namespace holm {

struct RecordCar {
  static constexpr float kSampleSeconds = 0.25f;
  // A run never lasts longer than its clock, so no drive holds more samples than its ticks plus the
  // start sample. Anything claiming more is refused: the merge rule would fill up to it.
  static constexpr int kMaxSamples =
      static_cast<int>(
          (MetaInfo::multiGameTime > MetaInfo::challengeTime ? MetaInfo::multiGameTime : MetaInfo::challengeTime) /
          kSampleSeconds) +
      2;
  // Far above a whole drive's text (about 20 KB); longer text is refused unread.
  static constexpr size_t kMaxJsonBytes = 64u << 10;
  // Stored (×10) components beyond this are not a place on any road.
  static constexpr float kMaxStoredComponent = 1e7f;

  int length = 0;
  int carIndex = -1;
  int gameClearFrame = -1;
  int gameOverFrame = -1;
  std::vector<Vec3> listPosition;
  std::vector<Vec3> listEulerAngles;

  void SetData(const Vec3& pPosition, const Vec3& pEularAngle, int frame);
  // Stores the samples at `frame`, `frame` + 1, ...; a gap before them is bridged by evenly spaced
  // samples on the line from the last stored one. Samples at or past kMaxSamples are dropped.
  void SetData(const std::vector<Vec3>& pListPosition, const std::vector<Vec3>& pListEulerAngle, int frame);

  // The JSON form with every component ×10, cut toward zero when `cutToIntegers` (files) or kept as
  // it is (messages).
  std::string Encode(bool cutToIntegers) const;
  // The drive of an encoded text, components ÷10; nullopt when the text is not a record or claims
  // more than a run can hold (sample numbers past kMaxSamples, too long, out-of-range numbers).
  static std::optional<RecordCar> Decode(std::string_view text);

  bool operator==(const RecordCar&) const = default;
};

}  // namespace holm
