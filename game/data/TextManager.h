#pragma once
// The one holder of the current language's text list: every screen asks it, so a language change
// reaches every later text at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/MonoSingleton.h"
#include "game/data/TextList.h"
#include "game/data/TextResourceReader.h"

namespace holm {

class TextManager : public MonoSingleton<TextManager> {
 public:
  // The language the first GetText loads when nothing has been loaded yet (a LANGUAGE value).
  using LanguageSource = std::function<int()>;

  // Without a language source the first text comes in Korean, the language the game starts in.
  explicit TextManager(TextResourceReader resources = {}, LanguageSource currentLanguage = {});
  // The singleton reads the shipped table unless a reader was given.
  void Initialize() override;
  void SetResourceReader(TextResourceReader resources);
  void SetLanguageSource(LanguageSource currentLanguage);

  // Reads the text table again and keeps only the chosen list.
  void ReadTextData(int languageCode);
  void ReadTextData(const std::string& language);

  // Entry `textList` of the current list; empty text (and a log line) when the list has no such entry.
  std::string GetText(TextList textList);
  // The singleton's text.
  static std::string Text(TextList textList) { return Instance()->GetText(textList); }

 private:
  std::string ReadTableText() const;

  TextResourceReader _resources;
  LanguageSource _currentLanguage;
  std::optional<std::vector<std::string>> _textList;  // nullopt until first loaded
};

}  // namespace holm
