/*
 * Turns marked-up text into runs of one colour each. Tokenize cuts the text into plain stretches
 * and the tags ReadTag accepts; Parse pairs those tags with a stack, then walks the tokens again
 * with a stack of colours to build the runs. Tokens only view the caller's text, while the runs
 * own their strings.
 */
#include "engine/ui/RichText.h"

#include "engine/scene/FieldCodec.h"

namespace holm::ui {

std::optional<RichText::Token> RichText::ReadTag(std::string_view text, size_t start) {
  const size_t end = text.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(start, end - start + 1);
  if (tag == "</color>") return Token{Token::Close, tag};
  constexpr std::string_view kOpen = "<color=";
  if (tag.substr(0, kOpen.size()) != kOpen) return std::nullopt;
  // The closing '>' is cut off as well: "<color=#ff0000>" has 15 characters, and 15 - 7 - 1 leaves
  // the 7 of "#ff0000".
  std::string_view value = tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  Vec4 color;
  if (!ReadHexColour(std::string(value), color)) return std::nullopt;
  return Token{Token::Open, tag, color};
}

std::vector<RichText::Token> RichText::Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t textStart = 0;
  const auto flushText = [&](size_t end) {
    if (end > textStart) tokens.push_back({Token::Text, text.substr(textStart, end - textStart)});
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    const std::optional<Token> tag = ReadTag(text, i);
    // A '<' that starts no tag stays in the pending text and the scan moves on by one character,
    // so in "<b<color=#ff0000>" the second '<' still opens a colour.
    if (!tag) continue;
    flushText(i);
    tokens.push_back(*tag);
    // Stops on the tag's '>'; the loop's own increment steps past it.
    i += tag->source.size() - 1;
    textStart = i + 1;
  }
  flushText(text.size());
  return tokens;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Open) open.push_back(i);
    // A closing tag takes the innermost open one. In "<color=#ff0000>a<color=#00ff00>b</color>"
    // the green tag is matched and the red one stays unmatched, so it prints.
    if (tokens[i].kind == Token::Close && !open.empty()) {
      tokens[open.back()].matched = true;
      tokens[i].matched = true;
      open.pop_back();
    }
  }

  std::vector<RichTextRun> runs;
  std::vector<Vec4> colors;
  const auto append = [&](std::string_view piece) {
    const std::optional<Vec4> color = colors.empty() ? std::nullopt : std::optional<Vec4>(colors.back());
    // Pieces of equal colour join, so an unmatched tag ends up in the same run as the text around
    // it.
    if (runs.empty() || runs.back().color != color) runs.push_back({"", color});
    runs.back().text += piece;
  };
  for (const Token& token : tokens) {
    if (!token.matched) {
      append(token.source);
    } else if (token.kind == Token::Open) {
      colors.push_back(token.color);
    } else {
      colors.pop_back();
    }
  }
  return runs;
}

}  // namespace holm::ui
