#pragma once
// Small helpers every screen shares: the press feedback of buttons, number and time texts, input
// checks, codes, curves through four points and a few collection and object helpers.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace ui {
class Image;
}

class MyUtils {
 public:
  static constexpr float kClickScale = 1.05f;
  static constexpr float kClickHalfSeconds = 0.05f;

  // Press feedback: the click sound at once, and a quick swell of the pressed control on real time.
  static void PlayClickSound(const std::string& clip);
  static void PlayClickAction(Transform* target);
  static void StopClickAction(Transform* target);

  // Images and objects.
  static bool loadTextureFromFile(ui::Image& image, const std::string& path);
  static void RemoveAllChild(Transform* parent);
  static Transform* Find(Transform* go, const std::vector<std::string>& names);
  static Transform* FindRecursively(Transform* go, const std::string& name);
  static void ClearParticles(Transform* target);

  // Numbers and time.
  static float CalculateProgress(float current, float target, float speed, float deltaTime);
  static int GetInt(std::string_view str);
  static float GetFloat(std::string_view str);
  // Numbers, numeric texts and booleans; null for anything else.
  static std::optional<int> ToInt(const nlohmann::json& value);
  template <typename T>
  static T Sum(const std::vector<T>& values) {
    T total{};
    for (const T& value : values) total += value;
    return total;
  }
  static int getDayBySec(int sec) { return sec / 86400; }
  static int getHourBySec(int sec) { return sec / 3600; }
  static int getMinuteBySec(int sec) { return (sec % 3600) / 60; }
  static int getSecondBySec(int sec) { return sec % 60; }
  static std::string getHourMinSec0000(int sec);
  static std::string getHourMinSec(int sec);
  static std::string GetCommaScore(long long score);
  static float GetAspectRatio();
  static float GetScreenAspect();
  static int GetOsVersion() { return -1; }

  // Text.
  static std::string GetPrintableString(std::string_view str);
  static int GetHangulCount(std::string_view txt);
  static int GetInputLength(std::string_view text);
  static bool CheckingSpecialText(std::string_view txt);
  // The character to accept into an input field; 0 rejects it.
  static char32_t ValidateInput(std::string_view text, int charIndex, char32_t addedChar, int MaxLength);
  // Null when a key comes twice.
  static std::optional<std::map<std::string, std::string>> StringToDictionary(std::string_view str,
                                                                              char dataSeparator = ',',
                                                                              char keyValueSeparator = ':');
  static std::string StringRepeat(std::string_view value, int count);
  static std::string StringJoin(std::string_view separator, const std::vector<std::string>& values);
  static std::string ShuffleString(std::string s, Random& random = Random::Global());

  // Collections.
  template <typename T>
  static std::vector<T> Randomize(std::vector<T>& list, Random& random = Random::Global()) {
    std::vector<T> result;
    result.reserve(list.size());
    while (!list.empty()) {
      const int pick = random.Range(0, static_cast<int>(list.size()));
      result.push_back(std::move(list[pick]));
      list.erase(list.begin() + pick);
    }
    return result;
  }
  template <typename T>
  static void Quicksort(std::vector<T>& elements, int left, int right) {
    while (left < right) {
      const T pivot = elements[left + (right - left) / 2];
      int i = left, j = right;
      while (i <= j) {
        while (elements[i] < pivot) ++i;
        while (pivot < elements[j]) --j;
        if (i <= j) std::swap(elements[i++], elements[j--]);
      }
      if (left < j) Quicksort(elements, left, j);
      left = i;
    }
  }
  template <typename K, typename V>
  static bool ContainsKey(const std::map<K, V>* dictionary, const K& key) {
    return dictionary && dictionary->count(key) > 0;
  }
  template <typename K, typename V>
  static void MergeDictionary(std::map<K, V>& target, const std::map<K, V>& additional) {
    for (const auto& [key, value] : additional) target.insert_or_assign(key, value);
  }

  // Codes of the form table * 1,000,000 + category * 1,000 + index.
  static int CalculateCode(int table, int category, int index) { return table * 1000000 + category * 1000 + index; }
  static int CalculateTable(int code) { return code / 1000000; }
  static int CalculateCategory(int code) { return code / 1000 - CalculateTable(code) * 1000; }
  static int CalculateIndex(int code) { return code % 1000; }

  // Curves from p1 (t = 0) to p2 (t = 1), shaped by their neighbours.
  static Vec3 PointOnHermite(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t);
  static Vec3 PointOnCurve(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t);

 private:
  static inline float _aspectRatio = -1;
};

}  // namespace holm
