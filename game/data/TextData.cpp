/*
 * Turns the text table's JSON into one string list per language and picks a list by number or by
 * language text. Parsing and lookups all go through kFields, whose member pointers tie a name in
 * the file to its list. Failures are logged and leave lists empty, so callers get no error value
 * and must expect an empty result.
 */
#include "game/data/TextData.h"

#include "engine/core/Log.h"
#include "game/data/JsonField.h"

namespace holm {

// A row's position is its language code, so reordering rows changes what each number selects. Code
// 9 and the text "in" both reach the list read from "id".
const std::array<TextData::Field, 16> TextData::kFields{{
    {"ko", "ko", &TextData::ko},
    {"en", "en", &TextData::en},
    {"ja", "ja", &TextData::ja},
    {"zh_CN", "zh_CN", &TextData::zh_CN},
    {"zh_TW", "zh_TW", &TextData::zh_TW},
    {"de", "de", &TextData::de},
    {"it", "it", &TextData::it},
    {"es", "es", &TextData::es},
    {"fr", "fr", &TextData::fr},
    {"id", "in", &TextData::id},
    {"pt", "pt", &TextData::pt},
    {"vi", "vi", &TextData::vi},
    {"tr", "tr", &TextData::tr},
    {"th", "th", &TextData::th},
    {"ru", "ru", &TextData::ru},
    {"hi", "hi", &TextData::hi},
}};

namespace {

// Strings gather in a local list first, so `out` is untouched when a later entry turns out not to
// be a string.
bool ReadStrings(const Json& value, std::vector<std::string>& out) {
  if (!value.is_array()) return false;
  std::vector<std::string> strings;
  strings.reserve(value.size());
  for (const Json& entry : value) {
    if (!entry.is_string()) return false;
    strings.push_back(entry.get<std::string>());
  }
  out = std::move(strings);
  return true;
}

}  // namespace

TextData TextData::FromJson(std::string_view json) {
  TextData data;
  const auto table = JsonField::Parse(json);
  if (!table || !table->is_object()) {
    Log::Error("Text table: the text is not a JSON object");
    return data;
  }
  for (const Field& field : kFields) {
    const auto it = table->find(field.member);
    if (it == table->end()) continue;
    if (!ReadStrings(*it, data.*field.list)) Log::Error("Text table: \"{}\" is not a list of texts", field.member);
  }
  return data;
}

std::vector<std::string> TextData::GetLanguage(int languageCode) const {
  if (languageCode < 0 || languageCode >= static_cast<int>(kFields.size())) return {};
  return this->*kFields[static_cast<size_t>(languageCode)].list;
}

std::string TextData::ListName(int languageCode) {
  if (languageCode < 0 || languageCode >= static_cast<int>(kFields.size())) return {};
  return kFields[static_cast<size_t>(languageCode)].member;
}

// The match is exact and case-sensitive: "zh_CN" finds its list, while "zh_cn" gives an empty one.
std::vector<std::string> TextData::GetLanguage(const std::string& language) const {
  for (const Field& field : kFields)
    if (language == field.language) return this->*field.list;
  return {};
}

}  // namespace holm
