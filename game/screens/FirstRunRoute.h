#pragma once
// Where the first-run steps lead: the terms, the consent, the more-games screen, then the lobby.
// Each step asks only about the steps after it.
#include <string>

namespace holm {

enum class FirstRunStep { Intro, Terms, Consent };

class FirstRunRoute {
 public:
  // The scene that follows `done`.
  static std::string NextScene(FirstRunStep done);
  // Loads it.
  static void GoOn(FirstRunStep done);
};

}  // namespace holm
