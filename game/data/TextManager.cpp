/*
 * Keeps one language's texts in memory and loads them on first use. GetText asks the language
 * source only while no list is held; ReadTextData replaces the list at any time. Each load parses
 * the whole table, then drops the other languages.
 */
#include "game/data/TextManager.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/LANGUAGE.h"
#include "game/data/TextData.h"

namespace holm {

TextManager::TextManager(TextResourceReader resources, LanguageSource currentLanguage)
    : _resources(std::move(resources)), _currentLanguage(std::move(currentLanguage)) {}

void TextManager::Initialize() {
  if (_resources) return;
  _resources = [](const std::string& path) { return ResourceStore::Get().ReadText(path).value_or(std::string()); };
}

// A list already loaded stays in use until the next ReadTextData.
void TextManager::SetResourceReader(TextResourceReader resources) { _resources = std::move(resources); }

void TextManager::SetLanguageSource(LanguageSource currentLanguage) { _currentLanguage = std::move(currentLanguage); }

std::string TextManager::ReadTableText() const {
  if (!_resources) {
    Log::Once("TextManager.noReader", "TextManager: no resource reader, texts stay empty");
    return {};
  }
  return _resources(TextData::kResourcePath);
}

void TextManager::ReadTextData(int languageCode) {
  _textList = TextData::FromJson(ReadTableText()).GetLanguage(languageCode);
}

void TextManager::ReadTextData(const std::string& language) {
  _textList = TextData::FromJson(ReadTableText()).GetLanguage(language);
}

std::string TextManager::GetText(TextList textList) {
  // A failed load still stores an empty list, so the table is not read again on every call.
  if (!_textList) ReadTextData(_currentLanguage ? _currentLanguage() : static_cast<int>(LANGUAGE::KO));
  const auto index = static_cast<size_t>(textList);
  // A negative number becomes a huge index and fails the range check too.
  if (index >= _textList->size()) {
    Log::Once("TextManager.GetText." + std::to_string(index),
              "Text number " + std::to_string(index) + " is missing from the current language");
    return {};
  }
  return (*_textList)[index];
}

}  // namespace holm
