/*
 * Marks where a line may break before each character. The general line-breaking library decides
 * first, then AddThaiWordBreaks() overrides it inside Thai runs with dictionary word boundaries,
 * as Thai puts no spaces between words. The order matters because the second step clears results
 * of the first.
 */
#include "engine/ui/LineBreaker.h"

#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <cstddef>

namespace holm::ui {

namespace {
// The text goes to both libraries as it is.
static_assert(sizeof(utf32_t) == sizeof(char32_t) && sizeof(wchar_t) == sizeof(char32_t));

bool IsThai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

// The line-breaking library reads this noncharacter as the end of the text and then fails an
// assertion; any text may hold it.
constexpr char32_t kTakenForTheEnd = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;

struct ThaiDictionary {
  ThaiDictionary() : breaker(th_brk_new(nullptr)) {}
  ~ThaiDictionary() {
    if (breaker) th_brk_delete(breaker);
  }
  ThBrk* breaker;
};

ThBrk* ThaiBreaker() {
  static ThaiDictionary dictionary;
  return dictionary.breaker;
}

void InitOnce() {
  static const bool ready = (init_linebreak(), true);
  (void)ready;
}
}  // namespace

std::vector<bool> LineBreaker::Opportunities(const std::u32string& text, const std::string& language) {
  std::vector<bool> breaks(text.size(), false);
  if (text.size() < 2) return breaks;
  InitOnce();
  // Replacing one character by another keeps the length, so indices still match the original text.
  std::u32string checked(text);
  std::replace(checked.begin(), checked.end(), kTakenForTheEnd, kReplacement);
  std::vector<char> after(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(checked.data()), checked.size(),
                       language.empty() ? nullptr : language.c_str(), after.data());
  // The library reports breaks after a character, while breaks[i] means before character i, hence
  // the shift by one. Mandatory breaks, as after a newline, are not marked.
  for (size_t i = 1; i < text.size(); ++i) breaks[i] = after[i - 1] == LINEBREAK_ALLOWBREAK;
  AddThaiWordBreaks(text, breaks);
  return breaks;
}

void LineBreaker::AddThaiWordBreaks(const std::u32string& text, std::vector<bool>& breaks) {
  size_t begin = 0;
  while (begin < text.size()) {
    if (!IsThai(text[begin])) {
      ++begin;
      continue;
    }
    size_t end = begin;
    while (end < text.size() && IsThai(text[end])) ++end;
    const std::wstring run(text.begin() + static_cast<std::ptrdiff_t>(begin),
                           text.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<int> positions(run.size() + 1);
    // The dictionary is read on the first Thai text, not before.
    ThBrk* breaker = ThaiBreaker();
    const int found = breaker ? th_brk_wc_find_breaks(breaker, run.c_str(), positions.data(), positions.size()) : 0;
    // Only the inside of the run is cleared; the breaks at its two ends stay as the general rules
    // set them. Without a dictionary the run stays unbroken.
    for (size_t i = begin + 1; i < end; ++i) breaks[i] = false;
    // Positions count from the start of the run: 3 in a run beginning at 5 sets breaks[8].
    for (int k = 0; k < found; ++k)
      if (positions[k] > 0 && static_cast<size_t>(positions[k]) < run.size()) breaks[begin + positions[k]] = true;
    begin = end;
  }
}

}  // namespace holm::ui
