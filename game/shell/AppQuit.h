#pragma once
// Ends the app at once: the quit question's yes, a refused consent, the terms screen's back key.
// Every record is written as it changes, so there is nothing left to save on the way out.
#include <functional>

namespace holm {

class AppQuit {
 public:
  using QuitAction = std::function<void()>;

  static void Quit();
  // Replaces what Quit does (tests count the quits); null puts back ending the process.
  static void SetQuitAction(QuitAction quit);
};

}  // namespace holm
