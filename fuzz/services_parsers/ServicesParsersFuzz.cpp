// Any bytes as a catalogue index, a category file, a purchase journal and a pair of cloud copies:
// nothing may crash, every address kept is a web address, every cached name stays a plain file
// name, and the progress order is a real order.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/CloudRecordKeeper.h"
#include "game/progress/UserInfo.h"
#include "game/services/IconCache.h"
#include "game/services/MoreCatalogue.h"
#include "game/services/PurchaseJournal.h"

using namespace holm;

namespace {

void CheckName(const std::string& url) {
  const auto name = IconCache::SafeName(url);
  if (name && (name->empty() || name->find('/') != std::string::npos || name->find("..") != std::string::npos ||
               name->front() == '.' || name->size() > IconCache::kMaxNameLength))
    std::abort();
}

void CheckCatalogue(const std::string& text) {
  if (const auto url = MoreCatalogue::CategoryUrl(text, "holmtrace"); url && !MoreCatalogue::IsWebUrl(*url))
    std::abort();
  for (bool portrait : {false, true}) {
    const auto category = MoreCatalogue::ParseCategory(text, {"holmtrace", "kr", false, portrait});
    if (!category) continue;
    if (category->games.size() > MoreCatalogue::kMaxGames || category->rate < 0 || category->rate > 100) std::abort();
    for (const MoreCatalogue::Game& game : category->games) {
      if (!MoreCatalogue::IsWebUrl(game.iconUrl)) std::abort();
      CheckName(game.iconUrl + ".png");
    }
  }
  CheckName(text);
}

void CheckCloudCopies(const std::string& text) {
  const size_t half = text.size() / 2;
  const auto a = UserInfo::FromJson(text.substr(0, half));
  const auto b = UserInfo::FromJson(text.substr(half));
  if (!a || !b) return;
  const int ab = CloudRecordKeeper::CompareProgress(*a, *b);
  if (ab != -CloudRecordKeeper::CompareProgress(*b, *a) || CloudRecordKeeper::CompareProgress(*a, *a) != 0)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckCatalogue(text);
  if (const auto entries = PurchaseJournal::Parse(text); entries && entries->size() > PurchaseJournal::kMaxEntries)
    std::abort();
  CheckCloudCopies(text);
  return 0;
}
