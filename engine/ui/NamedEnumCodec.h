/*
 * Converts between enumerators and their template spelling by scanning a name table given as a
 * template argument; only values listed in that table can be read.
 */
#pragma once
// Template fields for enumerations written by name ("Sliced", "MiddleCenter") or by number.
#include <array>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace holm::ui {

template <typename E>
struct EnumName {
  const char* name;
  E value;
};

template <typename E, const auto& Names>
struct NamedEnumCodec {
  static bool Read(const nlohmann::json& j, E& out, const FieldContext&) {
    for (const EnumName<E>& entry : Names) {
      // The type is tested first because get_ref throws on a mismatch. Names must match exactly,
      // including case.
      const bool byName = j.is_string() && j.get_ref<const std::string&>() == entry.name;
      const bool byNumber = j.is_number_integer() && j.get<long long>() == static_cast<long long>(entry.value);
      if (byName || byNumber) {
        out = entry.value;
        return true;
      }
    }
    // On failure `out` keeps its previous value.
    return false;
  }
  static void Copy(const E& s, E& d, const CloneMap&) { d = s; }

  static const char* NameOf(E value) {
    for (const EnumName<E>& entry : Names)
      if (entry.value == value) return entry.name;
    return "?";
  }
};

}  // namespace holm::ui
