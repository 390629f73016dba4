#pragma once
// Reading component fields from template JSON, and copying them when an object is cloned.
// Modules add codecs for their own field types by specialising FieldCodec<T>.
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace holm {

class GameObject;
class Transform;
class Component;

// Where a template is being read: the file for log lines, the instance root that relative
// object paths start from, and the work that waits until the whole tree exists.
struct FieldContext {
  std::string file;
  Transform* root = nullptr;
  std::vector<std::function<void()>>* deferred = nullptr;

  void Problem(const std::string& what) const;
  void Defer(std::function<void()> work) const;
};

// Original object -> its copy while a tree is cloned.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { _map[original] = copy; }
  // The copy of `original` when it was cloned, else `original` itself.
  Object* Remap(Object* original) const {
    auto it = _map.find(original);
    return it == _map.end() ? original : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> _map;
};

template <typename T, typename Enable = void>
struct FieldCodec {
  // Plain values: nlohmann's own conversion, refused quietly on a type mismatch.
  static bool Read(const nlohmann::json& j, T& out, const FieldContext&) {
    try {
      out = j.get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
  static void Copy(const T& src, T& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& out, const FieldContext&) {
    if (j.is_boolean())
      out = j.get<bool>();
    else if (j.is_number())
      out = j.get<double>() != 0;
    else
      return false;
    return true;
  }
  static void Copy(const bool& s, bool& d, const CloneMap&) { d = s; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const nlohmann::json& j, T& out, const FieldContext&) {
    if (!j.is_number() && !j.is_boolean()) return false;
    const double v = j.is_boolean() ? (j.get<bool>() ? 1.0 : 0.0) : j.get<double>();
    if (!std::isfinite(v)) return false;
    // Out-of-range values are refused: the cast alone would be undefined.
    if (v < static_cast<double>(std::numeric_limits<T>::lowest()) || v > static_cast<double>(std::numeric_limits<T>::max()))
      return false;
    out = static_cast<T>(v);
    return true;
  }
  static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(const nlohmann::json& j, T& out, const FieldContext&) {
    if (!j.is_number_integer()) return false;
    const long long v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
    return true;
  }
  static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
};

// Vectors from arrays of numbers; a Vec4 also reads a colour "#rrggbb" or "#rrggbbaa".
bool ReadFloats(const nlohmann::json& j, float* out, int count);
bool ReadHexColour(const std::string& text, Vec4& out);

template <int N>
struct VecCodec {
  template <typename V>
  static bool Read(const nlohmann::json& j, V& out, const FieldContext&) {
    float v[N];
    if (!ReadFloats(j, v, N)) return false;
    for (int i = 0; i < N; ++i) out[i] = v[i];
    return true;
  }
};
template <>
struct FieldCodec<Vec2> : VecCodec<2> {
  static void Copy(const Vec2& s, Vec2& d, const CloneMap&) { d = s; }
};
template <>
struct FieldCodec<Vec3> : VecCodec<3> {
  static void Copy(const Vec3& s, Vec3& d, const CloneMap&) { d = s; }
};
template <>
struct FieldCodec<Vec4> {
  static bool Read(const nlohmann::json& j, Vec4& out, const FieldContext& ctx) {
    if (j.is_string()) return ReadHexColour(j.get<std::string>(), out);
    return VecCodec<4>::Read(j, out, ctx);
  }
  static void Copy(const Vec4& s, Vec4& d, const CloneMap&) { d = s; }
};
// Rotations are written as Euler degrees.
template <>
struct FieldCodec<Quat> {
  static bool Read(const nlohmann::json& j, Quat& out, const FieldContext&) {
    float v[3];
    if (!ReadFloats(j, v, 3)) return false;
    out = Math::Euler(v[0], v[1], v[2]);
    return true;
  }
  static void Copy(const Quat& s, Quat& d, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, const FieldContext&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static void Copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
};

// Object references: a path relative to the template's instance root ("" or "." is the root).
Transform* ResolveReferencePath(const FieldContext& ctx, const std::string& path);
GameObject* ObjectOf(Transform* t);

template <typename T>
struct FieldCodec<Handle<T>> {
  static bool Read(const nlohmann::json& j, Handle<T>& out, const FieldContext& ctx) {
    if (j.is_null()) {
      out.Reset();
      return true;
    }
    if (!j.is_string()) return false;
    const std::string path = j.get<std::string>();
    Handle<T>* target = &out;
    FieldContext copy = ctx;
    ctx.Defer([target, path, copy] {
      Transform* t = ResolveReferencePath(copy, path);
      if (!t) {
        copy.Problem("reference '" + path + "' resolves to nothing");
        return;
      }
      *target = Handle<T>(Pick(t));
      if (!*target) copy.Problem("reference '" + path + "' has no object of the wanted kind");
    });
    return true;
  }
  static void Copy(const Handle<T>& src, Handle<T>& dst, const CloneMap& map) {
    T* original = src.Get();
    dst = original ? Handle<T>(static_cast<T*>(map.Remap(original))) : Handle<T>();
  }
  static T* Pick(Transform* t);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& j, std::vector<T>& out, const FieldContext& ctx) {
    if (!j.is_array()) return false;
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!FieldCodec<T>::Read(j[i], out[i], ctx)) return false;
    return true;
  }
  static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CloneMap& map) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(src[i], dst[i], map);
  }
};

}  // namespace holm

#include "engine/scene/GameObject.h"

namespace holm {
template <typename T>
T* FieldCodec<Handle<T>>::Pick(Transform* t) {
  if constexpr (std::is_same_v<T, GameObject>)
    return &t->gameObject();
  else if constexpr (std::is_base_of_v<T, Transform>)
    return t;
  else
    return t->gameObject().template GetComponent<T>();
}
}  // namespace holm
