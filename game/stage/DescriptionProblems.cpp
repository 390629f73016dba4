#include "game/stage/DescriptionProblems.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace holm {

namespace {

// Names in a description are outside text: a control character in one could clear the terminal
// or forge a line of the log, so each is written as \xNN.
std::string Printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  return out;
}

}  // namespace

void DescriptionProblems::Report(const std::string& where, const std::string& what) {
  ++_count;
  if (_count <= kMaxLogged)
    Log::Warn("{}", Printable(_source + ": " + where + ": " + what));
  else if (_count == kMaxLogged + 1)
    Log::Warn("{}", Printable(_source + ": further problems are not logged"));
}

}  // namespace holm
