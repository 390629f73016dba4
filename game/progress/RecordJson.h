#pragma once
// Member reads shared by the save records. A member that is missing keeps the record's default; one
// that is present with the wrong type makes the whole record unreadable, so that a damaged file is
// never taken for progress.
#include <vector>

#include "game/data/JsonField.h"

namespace holm {

class RecordJson {
 public:
  template <typename T, typename ReadOne>
  static bool Member(const Json& object, const char* key, T& out, ReadOne readOne) {
    const auto it = object.find(key);
    return it == object.end() || readOne(*it, out);
  }

  template <typename T, typename ReadOne>
  static bool List(const Json& object, const char* key, std::vector<T>& out, ReadOne readOne) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    std::vector<T> list;
    list.reserve(it->size());
    for (const Json& cell : *it) {
      T value{};
      if (!readOne(cell, value)) return false;
      list.push_back(value);
    }
    out = std::move(list);
    return true;
  }
};

}  // namespace holm
