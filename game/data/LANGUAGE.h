#pragma once
#include <cstdint>

namespace holm {

// User-interface language; the code of each value is MetaInfo::languageStrList at the same position.
enum class LANGUAGE : int32_t {
  KO = 0,
  EN = 1,
  JA = 2,
  ZH_CH = 3,
  ZH_TW = 4,
  DE = 5,
  IT = 6,
  ES = 7,
  FR = 8,
  IN = 9,
  PT = 10,
  VI = 11,
  TR = 12,
  TH = 13,
  RU = 14,
  HI = 15,
};

}  // namespace holm
