#pragma once
// Text on the system clipboard while a window is open; without one (headless) the text stays in
// the game, so copy and paste inside the game still work.
#include <string>

namespace holm {

class Clipboard {
 public:
  static bool SetText(const std::string& text);
  static std::string GetText();
};

}  // namespace holm
