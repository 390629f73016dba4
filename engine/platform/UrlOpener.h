#pragma once
// Opens web and mail links in the desktop's own programs. Links often come from outside (catalogues,
// server answers), so only http, https and mailto links of printable ASCII are accepted, and the link
// is handed to the opener as one argument, never through a shell.
#include <string>

namespace holm {

class UrlOpener {
 public:
  static bool IsAllowed(const std::string& url);
  // Starts the opener and returns without waiting for it; false when the link is refused or the
  // opener cannot be started.
  static bool Open(const std::string& url);
  // The opener program, searched on PATH ("xdg-open" by default).
  static void SetProgram(const std::string& program);
};

}  // namespace holm
