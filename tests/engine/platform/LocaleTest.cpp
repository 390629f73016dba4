/*
 * Checks how the player's language and country are worked out. A single locale name is split
 * first, then the variable that counts is picked from three, and finally settings are laid over
 * the environment. Parsing may leave a part empty, whereas the later stages fall back to English
 * when nothing names a language.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Locale.h"
#include "engine/platform/Settings.h"

using namespace holm;

TEST(Locale, ParsesPosixLocaleNames) {
  struct Case {
    const char* name;
    const char* language;
    const char* country;
  };
  // The two parts are judged separately: ko_KOR keeps its language and drops the country. A bad
  // language such as english or k1 loses both.
  const Case cases[] = {
      {"ko_KR.UTF-8", "ko", "KR"},
      {"en_US", "en", "US"},
      {"pt_BR.utf8@euro", "pt", "BR"},
      {"sr_RS@latin", "sr", "RS"},
      {"de", "de", ""},
      {"fil_PH", "fil", "PH"},
      {"es_419.UTF-8", "es", "419"},
      {"EN_gb", "en", "GB"},
      {"zh-TW", "zh", "TW"},
      {"C", "", ""},
      {"POSIX", "", ""},
      {"C.UTF-8", "", ""},
      {"", "", ""},
      {"english_US", "", ""},
      {"ko_KOR", "ko", ""},
      {"k1_KR", "", ""},
      {"ja_J1", "ja", ""},
  };
  for (const Case& c : cases) {
    const Locale locale = Locale::Parse(c.name);
    EXPECT_EQ(locale.language, c.language) << c.name;
    EXPECT_EQ(locale.country, c.country) << c.name;
  }
}

TEST(Locale, FirstSetVariableDecidesAsInPosix) {
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    Locale expected;
  };
  const Case cases[] = {
      {"", "", "ko_KR.UTF-8", {"ko", "KR"}},
      {"fr_FR", "ja_JP", "ko_KR", {"fr", "FR"}},
      {"", "ja_JP.UTF-8", "ko_KR", {"ja", "JP"}},
      {"C", "ja_JP", "ko_KR", {"en", ""}},  // LC_ALL=C overrides everything
      {"", "", "", {"en", ""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Locale::FromVariables(c.lcAll, c.lcMessages, c.lang), c.expected)
        << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
}

TEST(Locale, SettingsOverrideTheEnvironmentWhenWellFormed) {
  // LC_ALL outranks the other variables, so the result doesn't depend on the locale of the machine
  // running the test.
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  EXPECT_EQ(Locale::Detect(Settings()), (Locale{"ko", "KR"}));
  EXPECT_EQ(Locale::Detect(Settings::FromText(R"({"locale": {"language": "TH", "country": "th"}})", "t")),
            (Locale{"th", "TH"}));
  // Each field falls back by itself: the country comes from the settings and the language from the
  // environment. Malformed values, as in the next case, count as absent.
  EXPECT_EQ(Locale::Detect(Settings::FromText(R"({"locale": {"country": "DE"}})", "t")), (Locale{"ko", "DE"}));
  EXPECT_EQ(Locale::Detect(Settings::FromText(R"({"locale": {"language": "korean", "country": "K"}})", "t")),
            (Locale{"ko", "KR"}));
  unsetenv("LC_ALL");
}
