/*
 * Gathers stateless helpers for the game's screens: click feedback, searches in the transform
 * tree, number and time formatting, parsing, checks on typed names and curve points. The one value
 * kept between calls is the cached aspect ratio. Typed input goes through ValidateInput, which
 * builds the text as it would become and passes it to GetInputLength and CheckingSpecialText. Text
 * is decoded to code points where characters are counted or replaced; the other string helpers
 * work on bytes.
 */
#include "game/shell/MyUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"
#include "game/shell/AudioManager.h"

namespace holm {

namespace {

// Covers the composed syllables only; single jamo letters lie outside this range and count as
// ordinary characters.
bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Writes the lead byte with the length mark, then six bits per following byte: U+25A1 becomes E2
// 96 A1.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Text without the separator comes back as one part, and neighbouring separators give empty
  // parts. The parts point into the caller's text.
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

void MyUtils::PlayClickSound(const std::string& clip) { AudioManager::Instance()->PlaySFX(clip, 0, 0, false); }

void MyUtils::PlayClickAction(Transform* target) {
  if (!target) return;
  // A press during a running animation starts again from full scale instead of from a half-scaled
  // state.
  StopClickAction(target);
  // Two yoyo loops go to kClickScale and back, so the whole effect lasts twice kClickHalfSeconds.
  Tween::Scale(*target, Vec3(kClickScale, kClickScale, 1), kClickHalfSeconds)
      .SetLoops(2, LoopType::Yoyo)
      .SetUpdate(true);
}

void MyUtils::StopClickAction(Transform* target) {
  if (!target) return;
  Tween::Kill(target);
  // Sets 1 whatever the scale was before, so the target must be one whose resting scale is 1.
  target->SetLocalScale(Vec3(1));
}

// The image keeps its old sprite when the file cannot be opened, is empty or does not decode.
bool MyUtils::loadTextureFromFile(ui::Image& image, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::vector<unsigned char> bytes;
  unsigned char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  Log::Info("loadTexturefromFile length : {}", bytes.size());
  if (bytes.empty()) return false;
  std::optional<Image> decoded = Image::Decode(bytes);
  if (!decoded) return false;
  auto texture = std::make_shared<Texture>(std::move(*decoded));
  texture->filter = TextureFilter::Linear;
  std::shared_ptr<ui::Sprite> sprite = ui::Sprite::Create(texture, path);
  sprite->pivot = Vec2(0.5f);
  image.SetSprite(sprite);
  return true;
}

void MyUtils::RemoveAllChild(Transform* parent) {
  if (!parent) return;
  for (Transform* child : parent->children()) Destroy(&child->gameObject());
}

// Follows the names one level at a time. An empty list returns the start itself; the first missing
// name ends the search with null.
Transform* MyUtils::Find(Transform* go, const std::vector<std::string>& names) {
  Transform* at = go;
  for (const std::string& name : names) {
    Transform* next = at ? at->Find(name) : nullptr;
    if (!next) {
      Log::Warn("MyUtils.Find : cannot be found {}", name);
      return nullptr;
    }
    at = next;
  }
  return at;
}

// Direct children are compared first, then each child's whole subtree in turn. A deep match under
// the first child therefore wins over a shallower one under the second. The start itself is not
// compared.
Transform* MyUtils::FindRecursively(Transform* go, const std::string& name) {
  if (!go) return nullptr;
  for (Transform* child : go->children())
    if (child->gameObject().name == name) return child;
  for (Transform* child : go->children())
    if (Transform* found = FindRecursively(child, name)) return found;
  return nullptr;
}

void MyUtils::ClearParticles(Transform* target) {
  if (!target) return;
  for (ParticleSystem* particles : target->gameObject().GetComponentsInChildren<ParticleSystem>(true))
    particles->Stop(true);
}

float MyUtils::CalculateProgress(float current, float target, float speed, float deltaTime) {
  if (current == target) return target;
  const float distance = std::fabs(current - target);
  const float step = speed * deltaTime;
  // Also snaps when the step would end within 0.007 of the target, so no tiny remainder is left.
  // With speed 2 and 0.1 s the step is 0.2: from 0 towards 1 it gives 0.2, but from 0.795 it gives
  // 1.
  if (step >= distance - 0.007f) return target;
  return current < target ? current + step : current - step;
}

// The whole text must be a number: "12a", " 12" and an overflow all give 0, which the caller
// cannot tell from a real 0. ToInt reports a string it cannot read as nullopt instead.
int MyUtils::GetInt(std::string_view str) {
  int value = 0;
  const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
  return error == std::errc() && end == str.data() + str.size() ? value : 0;
}

float MyUtils::GetFloat(std::string_view str) {
  float value = 0;
  const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
  return error == std::errc() && end == str.data() + str.size() ? value : 0;
}

std::optional<int> MyUtils::ToInt(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number_integer()) return value.get<int>();
  // The cast drops the fraction: 3.9 becomes 3 and -3.9 becomes -3.
  if (value.is_number()) return static_cast<int>(value.get<double>());
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return parsed;
}

// Minutes are padded even without hours: 1 minute 5 seconds reads "01:05" here and "1:05" in
// getHourMinSec.
std::string MyUtils::getHourMinSec0000(int sec) {
  const std::string minSec = TwoDigits(getMinuteBySec(sec)) + ":" + TwoDigits(getSecondBySec(sec));
  const int hours = getHourBySec(sec);
  return hours > 0 ? std::to_string(hours) + ":" + minSec : minSec;
}

std::string MyUtils::getHourMinSec(int sec) {
  const int hours = getHourBySec(sec), minutes = getMinuteBySec(sec), seconds = getSecondBySec(sec);
  if (hours > 0) return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  if (minutes > 0) return std::to_string(minutes) + ":" + TwoDigits(seconds);
  return std::to_string(seconds);
}

std::string MyUtils::GetCommaScore(long long score) {
  const std::string digits = std::to_string(score < 0 ? -score : score);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 has 6 left after the
    // 1 and 3 left after the 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return score < 0 ? "-" + grouped : grouped;
}

float MyUtils::GetAspectRatio() {
  // A negative value means not yet measured. Later changes of the screen size do not show here;
  // GetScreenAspect measures anew.
  if (_aspectRatio < 0) _aspectRatio = GetScreenAspect();
  return _aspectRatio;
}

float MyUtils::GetScreenAspect() {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 0.f;
}

std::string MyUtils::GetPrintableString(std::string_view str) {
  std::string out;
  // Private-use characters are replaced by a white square, U+25A1.
  for (char32_t c : ui::Utf8::Decode(str)) AppendUtf8(out, c >= 0xE000 && c <= 0xF8FF ? U'\u25A1' : c);
  return out;
}

int MyUtils::GetHangulCount(std::string_view txt) {
  int count = 0;
  for (char32_t c : ui::Utf8::Decode(txt)) count += IsHangul(c) ? 1 : 0;
  return count;
}

// A Hangul syllable counts as two: two Latin letters and one syllable give 3 + 1 = 4.
int MyUtils::GetInputLength(std::string_view text) {
  const int length = static_cast<int>(ui::Utf8::Decode(text).size());
  const int hangul = GetHangulCount(text);
  const int result = length + hangul;
  Log::Info("OnValidate Count {} {} {} {}", length, length - hangul, hangul, result);
  return result;
}

bool MyUtils::CheckingSpecialText(std::string_view txt) {
  // The space at the end of the set is refused too, while the hyphen, underscore, full stop and
  // comma pass.
  return txt.find_first_of("~!@#$%^&*()=+|\\/:;?\"<>' ") != std::string_view::npos;
}

// Returns the character to accept it or 0 to refuse it. The position is not used: the character is
// tried at the end, and neither the length nor the forbidden set depends on where it stands.
char32_t MyUtils::ValidateInput(std::string_view text, int, char32_t addedChar, int MaxLength) {
  std::string added;
  AppendUtf8(added, addedChar);
  Log::Info("Utils.Validate {} {} {}", text, added, MaxLength);
  const std::string candidate = std::string(text) + added;
  if (GetInputLength(candidate) > MaxLength || CheckingSpecialText(candidate)) return 0;
  return addedChar;
}

std::optional<std::map<std::string, std::string>> MyUtils::StringToDictionary(std::string_view str, char dataSeparator,
                                                                              char keyValueSeparator) {
  std::map<std::string, std::string> result;
  if (str.empty()) return result;
  for (std::string_view piece : Split(str, dataSeparator)) {
    const std::vector<std::string_view> pair = Split(piece, keyValueSeparator);
    // A piece without the key separator is skipped and parts after the second are dropped: with
    // ";" and "=", "a=1=2;b" gives only a with "1".
    if (pair.size() < 2) continue;
    if (!result.emplace(std::string(pair[0]), std::string(pair[1])).second) {
      Log::Warn("MyUtils.StringToDictionary : key {} comes twice", pair[0]);
      return std::nullopt;
    }
  }
  return result;
}

std::string MyUtils::StringRepeat(std::string_view value, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += value;
  return out;
}

std::string MyUtils::StringJoin(std::string_view separator, const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    out += values[i];
  }
  return out;
}

std::string MyUtils::ShuffleString(std::string s, Random& random) {
  // Swaps each byte with one at or before it, so the upper bound i + 1 has to be exclusive. It
  // moves bytes, not characters, which suits ASCII text only.
  for (int i = 0; i < static_cast<int>(s.size()); ++i) std::swap(s[i], s[random.Range(0, i + 1)]);
  return s;
}

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents, each half the
// line between a point's neighbours.
Vec3 MyUtils::PointOnHermite(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const Vec3 m1 = 0.5f * (p2 - p0), m2 = 0.5f * (p3 - p1);
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p1 + (3 * t2 - 2 * t3) * p2 + (t3 - 2 * t2 + t) * m1 + (t3 - t2) * m2;
}

// The same curve as PointOnHermite, multiplied out into one weight per point. At t = 0.5 the
// weights are -1/16, 9/16, 9/16 and -1/16, which add up to 1.
Vec3 MyUtils::PointOnCurve(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((-t3 + 2 * t2 - t) * p0 + (3 * t3 - 5 * t2 + 2) * p1 + (-3 * t3 + 4 * t2 + t) * p2 + (t3 - t2) * p3);
}

}  // namespace holm
