#pragma once
// Where a line may start: the Unicode line-breaking rules, and inside Thai (written without spaces
// between words) the word boundaries of a Thai dictionary.
#include <string>
#include <vector>

namespace holm::ui {

class LineBreaker {
 public:
  // One flag per character: true where a line may begin at it when wrapping. Hard breaks are the
  // caller's; the first character is never a break.
  static std::vector<bool> Opportunities(const std::u32string& text, const std::string& language);

 private:
  static void AddThaiWordBreaks(const std::u32string& text, std::vector<bool>& breaks);
};

}  // namespace holm::ui
