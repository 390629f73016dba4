// Any bytes as a player record, a settings record and an identifier file: nothing may crash, a
// repaired record is playable, and a record that was accepted must survive a write and a read
// unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FreshDataHome.h"
#include "game/progress/HardWareInfo.h"
#include "game/progress/UUID.h"
#include "game/progress/UserInfo.h"

using namespace holm;

namespace {

template <typename Record>
void CheckRoundTrip(const Record& record) {
  const auto again = Record::FromJson(record.ToJson());
  if (!again || !(*again == record)) std::abort();
}

}  // namespace

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto user = UserInfo::FromJson(text)) {
    user->Repair();
    if (user->carList.size() < UserInfo::kCarCount || user->carUpgradeList.size() < UserInfo::kCarCount ||
        user->carExpList.size() < UserInfo::kCarCount)
      std::abort();
    // A repaired record can always be played: a car it owns is selected and its gold is not negative.
    if (user->carIndex < 0 || user->carIndex >= static_cast<int>(UserInfo::kCarCount) ||
        !user->carList[user->carIndex] || user->gold < 0)
      std::abort();
    CheckRoundTrip(*user);
  }
  if (auto settings = HardWareInfo::FromJson(text)) CheckRoundTrip(*settings);
  UUID::IsDeviceIdentifier(std::string(text));
  return 0;
}
