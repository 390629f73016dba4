// Any bytes as the text table, the car table and the stage table: nothing may crash, every text can be
// asked for, and a stored car row always has all of its lists.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "fuzz/FreshDataHome.h"
#include "game/data/MetaInfo.h"
#include "game/data/Parser.h"
#include "game/data/TextData.h"
#include "game/data/TextManager.h"

using namespace holm;

namespace {

void CheckRow(const Car_Table& car) {
  if (car.CameraList.size() > 8 || car.Exp.empty() || car.Tire_FCS.empty() || car.Maxspeed_Status.empty()) std::abort();
}

}  // namespace

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const TextData table = TextData::FromJson(text);
  for (int language = -1; language <= 16; ++language) table.GetLanguage(language);
  table.GetLanguage("in");

  TextManager texts([&text](const std::string&) { return text; });
  for (int n = -1; n <= kTextListCount; ++n) texts.GetText(static_cast<TextList>(n));

  Parser parser;
  parser.Initialize(text, text);
  for (const char* name : MetaInfo::playerCarList)
    if (const Car_Table* car = parser.GetCar_Table(name)) CheckRow(*car);
  parser.GetStage_Table();
  return 0;
}
