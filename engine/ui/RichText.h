#pragma once
// Colour runs in text: "<color=#rrggbbaa>…</color>" (or #rrggbb), nested. A tag that is unknown,
// malformed, unclosed or closes nothing is ordinary text and prints as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace holm::ui {

struct RichTextRun {
  std::string text;
  // The innermost colour tag around the run; none outside every tag.
  std::optional<Vec4> color;
  bool operator==(const RichTextRun&) const = default;
};

class RichText {
 public:
  static std::vector<RichTextRun> Parse(std::string_view text);

 private:
  struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    std::string_view source;
    Vec4 color{1};
    bool matched = false;
  };
  static std::vector<Token> Tokenize(std::string_view text);
  static std::optional<Token> ReadTag(std::string_view text, size_t start);
};

}  // namespace holm::ui
