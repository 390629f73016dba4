#pragma once
// The localized text table: one list of strings per language, entry n being text number n.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace holm {

class TextData {
 public:
  static constexpr const char* kResourcePath = "Json/textData";

  // Reads the table's JSON object, members mapped to the lists by name. A missing member leaves its
  // list empty; so does a member that is not a list of strings (a half-read list would show wrong texts).
  static TextData FromJson(std::string_view json);

  // The list of a LANGUAGE value; a new empty list outside 0..15.
  std::vector<std::string> GetLanguage(int languageCode) const;
  // The list of a language text ("ko", "en", ..., "in" for Indonesian); a new empty list for any other.
  std::vector<std::string> GetLanguage(const std::string& language) const;
  // The name of a LANGUAGE value's list ("zh_TW"); empty outside 0..15.
  static std::string ListName(int languageCode);

  std::vector<std::string> ko, en, ja, zh_CN, zh_TW, de, it, es, fr, id, pt, vi, tr, th, ru, hi;

 private:
  using List = std::vector<std::string> TextData::*;
  struct Field {
    const char* member;    // the member name in the file, also the field name
    const char* language;  // the language text that selects it
    List list;
  };
  // In LANGUAGE order.
  static const std::array<Field, 16> kFields;
};

}  // namespace holm
