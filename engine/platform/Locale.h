#pragma once
// The player's language and country, from the POSIX locale ("ko_KR.UTF-8" → "ko", "KR"), which the
// settings "locale.language" and "locale.country" override.
#include <string>

namespace holm {

class Settings;

class Locale {
 public:
  // Lower case ISO 639 code ("ko"); "en" when nothing says otherwise.
  std::string language;
  // Upper case ISO 3166 code ("KR") or UN M.49 region ("419"); empty when unknown.
  std::string country;

  // language[_COUNTRY][.codeset][@modifier]; fields that are not well formed come back empty,
  // and "C" / "POSIX" name no language.
  static Locale Parse(const std::string& posixLocale);
  // The first set of LC_ALL, LC_MESSAGES and LANG decides, as for any POSIX program.
  static Locale FromVariables(const std::string& lcAll, const std::string& lcMessages, const std::string& lang);
  // This process's environment, then the settings' overrides.
  static Locale Detect(const Settings& settings);

  bool operator==(const Locale&) const = default;
};

}  // namespace holm
