#include "game/data/JsonField.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace holm {

namespace {

template <typename Int>
bool FitsInt(double v) {
  // The bounds are powers of two, so both compare exactly as doubles.
  return v >= static_cast<double>(std::numeric_limits<Int>::min()) &&
         v < -static_cast<double>(std::numeric_limits<Int>::min());
}

template <typename Int>
bool ReadInteger(const Json& value, Int& out) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(u);
    return true;
  }
  if (value.is_number_integer()) {
    const auto i = value.get<int64_t>();
    if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(i);
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || !FitsInt<Int>(d)) return false;
    out = static_cast<Int>(d);
    return true;
  }
  return false;
}

// Below this magnitude a double rounds to a finite float: the shortest text of the largest float
// ("3.4028235e+38") lies a little above the largest float itself.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) < kFloatOverflow; }

float NarrowToFloat(double d) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(d > kMax ? kMax : (d < -kMax ? -kMax : d));
}

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<Json> JsonField::Parse(std::string_view text) {
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

bool JsonField::ReadInt32(const Json& value, int32_t& out) { return ReadInteger(value, out); }

bool JsonField::ReadInt64(const Json& value, int64_t& out) { return ReadInteger(value, out); }

bool JsonField::ReadFloat(const Json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  if (!FitsFloat(d)) return false;
  out = NarrowToFloat(d);
  return true;
}

bool JsonField::ReadBool(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

std::optional<int32_t> JsonField::IntFromText(const Json& value) {
  if (value.is_number()) {
    int32_t out = 0;
    if (ReadInt32(value, out)) return out;
    return std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  std::string_view text = Trim(value.get_ref<const std::string&>());
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t out = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return out;
}

std::optional<float> JsonField::FloatFromText(const Json& value) {
  if (value.is_number()) {
    float out = 0;
    if (ReadFloat(value, out)) return out;
    return std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  std::string_view text = Trim(value.get_ref<const std::string&>());
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double d = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !FitsFloat(d)) return std::nullopt;
  return NarrowToFloat(d);
}

int32_t JsonField::CellInt(const Json& value) {
  if (!value.is_number()) return 0;
  int32_t out = 0;
  if (ReadInt32(value, out)) return out;
  const double d = value.get<double>();
  if (std::isnan(d)) return 0;
  if (d <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (d >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(d);
}

float JsonField::CellFloat(const Json& value) {
  if (!value.is_number()) return 0.f;
  const double d = value.get<double>();
  if (std::isnan(d)) return 0.f;
  return NarrowToFloat(d);
}

Json JsonField::FloatToJson(float value) {
  if (!std::isfinite(value)) {
    Log::Warn("A value that is not a finite number was saved as 0");
    return 0.0;
  }
  // The shortest decimal of the float, held as the nearest double: the JSON writer prints that double
  // with the same digits, and reading them back as a double and narrowing gives the float again.
  // For a few floats (7.038531e-26) that double narrows to a neighbour; they keep the float's exact
  // value, which takes more digits but reads back exactly.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  std::from_chars(buffer, written.ptr, shortest);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace holm
