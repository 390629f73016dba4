#pragma once
// UTF-8 to code points. Every ill-formed sequence (stray continuation bytes, truncated or
// overlong forms, surrogates, values past U+10FFFF) becomes one U+FFFD per maximal bad part.
#include <string>
#include <string_view>

namespace holm::ui {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;
  static std::u32string Decode(std::string_view text);
  static void Append(std::u32string& out, std::string_view text);
};

}  // namespace holm::ui
