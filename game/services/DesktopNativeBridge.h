#pragma once
// The native side on a desktop. It reports the player's language and country from the locale as
// soon as it is attached, answers the app name and version, and logs the requests it has no
// desktop counterpart for yet.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Locale.h"
#include "game/data/LANGUAGE.h"
#include "game/services/INativeBridge.h"

namespace holm {

class DesktopNativeBridge : public INativeBridge {
 public:
  static constexpr const char* kAppName = "Holmtrace";
  static constexpr const char* kAppVersion = "1.0.0";

  explicit DesktopNativeBridge(const Locale& locale);

  // The game's language for a locale: its own code where the game has it, else English.
  static LANGUAGE LanguageFor(const Locale& locale);

  void recv(int type, int number1, int number2, int number3) override;
  void recv(int type, const std::string& data) override;
  void recv(int type, const std::vector<uint8_t>& data) override;
  void Deliver(const MessageSink& sink) override;

 private:
  void Answer(const char* receiver, std::string message);

  std::vector<std::pair<std::string, std::string>> _answers;
};

}  // namespace holm
