/*
 * Covers the lookup of texts in two steps: TextData turns the JSON into one list per language, and
 * TextManager keeps the list of the chosen language and hands out single texts. The table comes
 * from a small fixture through a reader function, whose optional counter shows when TextManager
 * really loads. A missing language or text gives an empty result instead of an error.
 */
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Log.h"
#include "game/data/LANGUAGE.h"
#include "game/data/TextData.h"
#include "game/data/TextManager.h"

using namespace holm;

namespace {

const std::string kTable = test::SourceText("tests/fixtures/data/text_table_small.json");

// The counter is captured by pointer, so it has to outlive the manager that holds the reader.
TextResourceReader Reader(int* reads = nullptr) {
  return [reads](const std::string& path) {
    if (reads) ++*reads;
    return path == TextData::kResourcePath ? kTable : std::string();
  };
}

}  // namespace

TEST(TextData, LanguagesByNumberAndByText) {
  const TextData data = TextData::FromJson(kTable);
  EXPECT_EQ(data.GetLanguage(static_cast<int>(LANGUAGE::EN))[3], "Quit the game?");
  EXPECT_EQ(data.GetLanguage(static_cast<int>(LANGUAGE::IN)), data.id);
  // Indonesian is selected by "in"; its member and field are named "id".
  EXPECT_EQ(data.GetLanguage("in")[2], "Jumlah item");
  // The member's own name is not accepted as a language, nor is another field of the file.
  EXPECT_TRUE(data.GetLanguage("id").empty());
  EXPECT_TRUE(data.GetLanguage("extra").empty());
  EXPECT_TRUE(data.GetLanguage(16).empty());
  EXPECT_TRUE(data.GetLanguage(-1).empty());
  // Missing from the file.
  EXPECT_TRUE(data.GetLanguage("ru").empty());
}

TEST(TextData, AListWithAnEntryThatIsNotTextIsNotUsed) {
  LogCapture log;
  const TextData data = TextData::FromJson(kTable);
  EXPECT_TRUE(data.ja.empty());
  // The faulty list is dropped alone; the other languages load in full.
  EXPECT_EQ(data.ko.size(), 7u);
  EXPECT_TRUE(log.Contains("\"ja\""));
  EXPECT_TRUE(TextData::FromJson("[\"ko\"]").ko.empty());
}

TEST(TextManager, FirstTextLoadsTheCurrentLanguageKoreanUntilOneIsReported) {
  int reads = 0;
  TextManager texts(Reader(&reads));
  EXPECT_EQ(texts.GetText(TextList::REVIEW), "평가해 주세요!");
  EXPECT_EQ(texts.GetText(TextList::APP_EXIT), "게임을 종료할까요?");
  EXPECT_EQ(reads, 1);  // the chosen list is kept; the table is not read again per text

  // A language report reloads at once.
  texts.ReadTextData(static_cast<int>(LANGUAGE::EN));
  EXPECT_EQ(texts.GetText(TextList::APP_EXIT), "Quit the game?");
  texts.ReadTextData("in");
  EXPECT_EQ(texts.GetText(TextList::APP_EXIT), "Keluar dari game?");
  // One load at the first text and one for each of the two language reports.
  EXPECT_EQ(reads, 3);
}

TEST(TextManager, FirstTextUsesTheLanguageSource) {
  // ReadTextData is not called, so the first GetText asks this function for the language.
  TextManager texts(Reader(), [] { return static_cast<int>(LANGUAGE::EN); });
  EXPECT_EQ(texts.GetText(TextList::GAME_RESTART), "Restart?");
}

TEST(TextManager, MissingTextsAreEmptyAndAnUnknownLanguageStaysEmpty) {
  LogCapture log;
  TextManager texts(Reader());
  texts.ReadTextData("xx");
  EXPECT_EQ(texts.GetText(TextList::ITEM_INFO), "");
  // Loaded (as an empty list): the first-use load does not replace it with Korean.
  EXPECT_EQ(texts.GetText(TextList::ITEM_INFO), "");
  texts.ReadTextData(static_cast<int>(LANGUAGE::IN));
  EXPECT_EQ(texts.GetText(TextList::STATUS_TEXT4), "");
  // The language did load, so the log names the number of the text it lacks.
  EXPECT_TRUE(log.Contains("Text number 33"));
  TextManager withoutReader;
  // Without a reader there is nothing to load, and the text is empty.
  EXPECT_EQ(withoutReader.GetText(TextList::REVIEW), "");
}
