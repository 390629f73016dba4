// Any text on any of the four receivers of the native side: nothing may crash, and every event
// that gets through carries at least the strings its kind needs.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "game/services/AdaptManager.h"
#include "game/services/MoreManager.h"

using namespace holm;

namespace {

class SilentBridge : public INativeBridge {
 public:
  void recv(int, int, int, int) override {}
  void recv(int, const std::string&) override {}
  void recv(int, const std::vector<uint8_t>&) override {}
  void Deliver(const MessageSink&) override {}
};

AdaptManager* Prepare() {
  Log::SetConsoleLevel(spdlog::level::off);
  std::string dir = (std::filesystem::temp_directory_path() / "holm-fuzz-XXXXXX").string();
  if (mkdtemp(dir.data())) DataDirectory::SetOverride(dir);
  static Engine engine;
  AdaptManager* adapt = AdaptManager::Instance();
  adapt->SetBridge(std::make_unique<SilentBridge>());
  for (int type = -1; type <= kMusicSwitch + 1; ++type) {
    const auto kind = static_cast<RECVTYPE>(type);
    adapt->SetReceiver(kind, [kind](int, const std::vector<std::string>& strings) {
      if (strings.size() < AdaptManager::RequiredStrings(kind)) std::abort();
    });
  }
  return adapt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static AdaptManager* adapt = Prepare();
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      adapt->AdaptReceive(text);
      break;
    case 1:
      adapt->AdaptReceiveInt(text);
      break;
    case 2:
      adapt->AdaptReceiveString(text);
      break;
    case 3:
      adapt->AdaptReceiveByteArray(text);
      break;
    default:
      // The cross-promotion set-up message comes from the native side too; with no server set it asks nothing.
      MoreManager::Instance()->NativeMoreSet(text);
  }
  return 0;
}
