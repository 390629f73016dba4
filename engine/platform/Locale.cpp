/*
 * Derives language and country from POSIX locale variables and lets settings replace either one.
 * Every value passes the same validators, which return an empty string for malformed input, so
 * callers only test for empty.
 */
#include "engine/platform/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/platform/Settings.h"

namespace holm {

namespace {

bool AllOf(const std::string& s, int (*test)(int)) {
  // The character functions are undefined for negative values, so each char is taken as unsigned.
  return std::all_of(s.begin(), s.end(), [test](unsigned char c) { return test(c) != 0; });
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The length test is what rejects "C" and "POSIX".
std::string ValidLanguage(const std::string& s) {
  return (s.size() == 2 || s.size() == 3) && AllOf(s, isalpha) ? Lower(s) : "";
}

std::string ValidCountry(const std::string& s) {
  if (s.size() == 2 && AllOf(s, isalpha)) return Upper(s);
  if (s.size() == 3 && AllOf(s, isdigit)) return s;
  return "";
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// "pt_BR.UTF-8" is cut at the dot to "pt_BR" and then split into "pt" and "BR". A hyphen also
// separates, so "es-419" gives "es" and "419".
Locale Locale::Parse(const std::string& posixLocale) {
  const std::string name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  const size_t separator = name.find_first_of("_-");
  Locale locale;
  locale.language = ValidLanguage(name.substr(0, separator));
  // Without a separator, npos + 1 would wrap to 0 and "ko" would be read again as the country
  // "KO".
  if (!locale.language.empty() && separator != std::string::npos)
    locale.country = ValidCountry(name.substr(separator + 1));
  return locale;
}

Locale Locale::FromVariables(const std::string& lcAll, const std::string& lcMessages, const std::string& lang) {
  // Only the first non-empty variable is parsed. LC_ALL=C therefore hides LANG=ko_KR and leads to
  // the default language.
  const std::string& chosen = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  Locale locale = Parse(chosen);
  if (locale.language.empty()) locale.language = "en";
  return locale;
}

Locale Locale::Detect(const Settings& settings) {
  Locale locale = FromVariables(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"));
  const std::string language = ValidLanguage(settings.GetString("locale.language"));
  const std::string country = ValidCountry(settings.GetString("locale.country"));
  // Language and country are replaced separately: ko_KR with the language set to "en" gives "en"
  // with "KR".
  if (!language.empty()) locale.language = language;
  if (!country.empty()) locale.country = country;
  return locale;
}

}  // namespace holm
