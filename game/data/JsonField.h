#pragma once
// Typed reads and writes of single JSON values, checked so that outside input never reaches an
// out-of-range conversion. Ordered JSON keeps members in file order, which both the tables and the
// save records depend on.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace holm {

using Json = nlohmann::ordered_json;

class JsonField {
 public:
  // Parses without exceptions; nullopt for text that is not JSON.
  static std::optional<Json> Parse(std::string_view text);

  // Strict reads for records: false (and `out` untouched) when the value has another type or does
  // not fit. Integers may be written as whole decimal numbers.
  static bool ReadInt32(const Json& value, int32_t& out);
  static bool ReadInt64(const Json& value, int64_t& out);
  static bool ReadFloat(const Json& value, float& out);
  static bool ReadBool(const Json& value, bool& out);

  // The value's text as an integer or decimal number: a JSON number or a string holding one.
  static std::optional<int32_t> IntFromText(const Json& value);
  static std::optional<float> FloatFromText(const Json& value);

  // Lenient reads for table cells: anything that is not a number reads as 0, decimals are cut toward
  // zero, values beyond the type's range are clamped.
  static int32_t CellInt(const Json& value);
  static float CellFloat(const Json& value);

  // A float as the shortest decimal that reads back to the same float; not-finite values are written
  // as 0 (JSON has no form for them).
  static Json FloatToJson(float value);
};

}  // namespace holm
