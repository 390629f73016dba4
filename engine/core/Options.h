#pragma once
// The options dictionary: text keys to typed values; how screens and callbacks get their parameters.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace holm {

using LambdaFunc = std::function<void()>;

class Options {
 public:
  struct EnumValue {
    std::type_index type;
    int value;
  };
  using Value = std::variant<int, bool, float, double, std::string, EnumValue, LambdaFunc>;

  template <typename T>
  Options& Set(const std::string& key, T value) {
    if constexpr (std::is_enum_v<T>) {
      _values.insert_or_assign(key, Value(EnumValue{std::type_index(typeid(T)), static_cast<int>(value)}));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      _values.insert_or_assign(key, Value(std::string(value)));
    } else {
      _values.insert_or_assign(key, Value(std::move(value)));
    }
    return *this;
  }

  bool Has(const std::string& key) const { return _values.count(key) != 0; }
  // True when the key holds a value of exactly type T.
  template <typename T>
  bool Is(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return false;
    if constexpr (std::is_enum_v<T>) {
      auto* e = std::get_if<EnumValue>(&it->second);
      return e && e->type == std::type_index(typeid(T));
    } else {
      return std::holds_alternative<T>(it->second);
    }
  }

  // The value under `key` when it holds a T, else `fallback`. A key holding another type is a caller's
  // mistake: it is logged, once per key, and answered with the fallback.
  template <typename T>
  T Get(const std::string& key, T fallback = T{}) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (!Is<T>(key)) {
      ReportMismatch(key);
      return fallback;
    }
    if constexpr (std::is_enum_v<T>)
      return static_cast<T>(std::get<EnumValue>(it->second).value);
    else
      return std::get<T>(it->second);
  }

  // Runs the callback under `key` if there is one.
  bool Invoke(const std::string& key) const;

  void Remove(const std::string& key) { _values.erase(key); }
  void Clear() { _values.clear(); }
  size_t size() const { return _values.size(); }
  const std::map<std::string, Value>& values() const { return _values; }

 private:
  static void ReportMismatch(const std::string& key);

  std::map<std::string, Value> _values;
};

}  // namespace holm
