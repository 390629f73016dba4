/*
 * Turns UTF-8 bytes into code points in one forward pass. Decode starts from an empty string and
 * leaves the work to Append, which adds to whatever the caller already holds.
 */
#include "engine/ui/Utf8.h"

namespace holm::ui {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  Append(out, text);
  return out;
}

void Utf8::Append(std::u32string& out, std::string_view text) {
  // A code point takes at least one byte, so the byte count is an upper bound and the loop does
  // not reallocate.
  out.reserve(out.size() + text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int length = 0;
    char32_t value = 0;
    // Allowed range of the second byte, which rules out overlong forms, surrogates and > U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      value = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t consumed = 1;
    bool good = true;
    for (int k = 1; k < length; ++k) {
      if (i + k >= text.size()) {
        good = false;
        break;
      }
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      const bool inRange = k == 1 ? (c >= low && c <= high) : IsContinuation(c);
      if (!inRange) {
        good = false;
        break;
      }
      // Each continuation byte brings six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
      value = (value << 6) | (c & 0x3F);
      ++consumed;
    }
    out.push_back(good ? value : kReplacement);
    // The byte that broke a sequence is not consumed but read again as a lead, so E2 41 gives
    // U+FFFD and then 'A'.
    i += consumed;
  }
}

}  // namespace holm::ui
