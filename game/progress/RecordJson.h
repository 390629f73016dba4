#pragma once
// Member reads shared by the save records. A member that is missing keeps the record's default; one
// that is present with the wrong type makes the whole record unreadable, so that a damaged file is
// never taken for progress. Each failed read says what is wrong in `problem`.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/JsonField.h"

namespace holm {

class RecordJson {
 public:
  // The JSON object in `text` when it holds every member in `required`.
  static std::optional<Json> Object(std::string_view text, std::initializer_list<const char*> required,
                                    std::string* problem) {
    const auto parsed = JsonField::Parse(text);
    if (!parsed) return Fail(problem, text.empty() ? "is empty" : "is not JSON");
    if (!parsed->is_object()) return Fail(problem, "is not a JSON object");
    for (const char* key : required)
      if (!parsed->contains(key)) return Fail(problem, std::string("has no member \"") + key + "\"");
    return parsed;
  }

  template <typename T, typename ReadOne>
  static bool Member(const Json& object, const char* key, T& out, ReadOne readOne, std::string* problem) {
    const auto it = object.find(key);
    return it == object.end() || readOne(*it, out) || WrongType(problem, key);
  }

  template <typename T, typename ReadOne>
  static bool List(const Json& object, const char* key, std::vector<T>& out, ReadOne readOne, std::string* problem) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return WrongType(problem, key);
    std::vector<T> list;
    list.reserve(it->size());
    for (const Json& cell : *it) {
      T value{};
      if (!readOne(cell, value)) return WrongType(problem, key);
      list.push_back(value);
    }
    out = std::move(list);
    return true;
  }

 private:
  static std::nullopt_t Fail(std::string* problem, std::string what) {
    if (problem) *problem = std::move(what);
    return std::nullopt;
  }
  static bool WrongType(std::string* problem, const char* key) {
    if (problem) *problem = std::string("has a member \"") + key + "\" of the wrong type";
    return false;
  }
};

}  // namespace holm
