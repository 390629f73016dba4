/*
 * Shares one setup between the shell tests. The constructor registers the component types, hands
 * the systems to the engine, mounts the assets and installs a scene builder, after which a test
 * loads scenes and steps frames. What the builder was asked for lands in loadedScenes, and what
 * reaches the bridge lands in bridgeLog once AttachRecordingBridge() has been called. The
 * destructor clears settings that would outlive the test.
 */
#pragma once
// A headless engine with routines, tweens and silent audio, the game's assets, a scratch asset root
// for test sounds and a fresh data directory; the native side is a recorder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/services/AdaptManager.h"
#include "game/services/GdprManager.h"
#include "game/services/ServiceComponents.h"
#include "game/stage/StageComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/world/WorldComponents.h"
#include "tests/support/FreshDataDirectory.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TempDir.h"

namespace holm::shelltest {

// What the game asked of the native side, in order.
struct BridgeCall {
  int type = 0;
  std::vector<int> numbers;
  std::string data;
  bool operator==(const BridgeCall&) const = default;
};
using BridgeLog = std::shared_ptr<std::vector<BridgeCall>>;

// Shares ownership of the log with the fixture, so a test can read it after the bridge has moved
// into AdaptManager.
class RecordingBridge : public INativeBridge {
 public:
  explicit RecordingBridge(BridgeLog log) : _log(std::move(log)) {}
  void recv(int type, int n1, int n2, int n3) override { _log->push_back({type, {n1, n2, n3}, ""}); }
  void recv(int type, const std::string& data) override { _log->push_back({type, {}, data}); }
  void recv(int type, const std::vector<uint8_t>& data) override { _log->push_back({type, {}, "bytes"}); }
  // Never answers; a test feeds incoming messages to AdaptManager itself.
  void Deliver(const MessageSink&) override {}

 private:
  BridgeLog _log;
};

// A silent 16-bit mono WAV of `seconds`.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
  const uint32_t rate = 8000;
  // 2 s give 16000 frames, and at two bytes a frame 32000 bytes of data.
  const uint32_t frames = static_cast<uint32_t>(seconds * rate);
  const uint32_t dataSize = frames * 2;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Writes in the host's byte order; the format is little-endian, so the host must be too.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36.
  u32(36 + dataSize);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataSize);
  const std::vector<char> silence(dataSize, 0);
  out.write(silence.data(), dataSize);
}

// Has to run before a template is built, so that its component types are known.
inline void RegisterShellTestTypes() {
  RegisterUiComponents();
  RegisterAudioComponents();
  RegisterGameUiComponents();
  RegisterServiceComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  RegisterScreenComponents();
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : bridgeLog(std::make_shared<std::vector<BridgeCall>>()) {
    RegisterShellTestTypes();
    engine.AddSystem(&routines);
    engine.AddSystem(&tweens);
    engine.AddSystem(&audio);
    Random::Global().Seed(11);
    test::MountShippedAssets({assetsDir()});
    engine.scenes().SetBuilder([this](const std::string& path, Scene& scene) { return BuildScene(path, scene); });
  }
  // Runs before the members go, so the scratch root is unmounted while its folder still exists.
  ~ShellTest() override {
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().ClearCache();
    GdprManager::networkCountrySource = nullptr;
  }

  std::filesystem::path dataDir() const { return _data.path(); }
  std::filesystem::path assetsDir() const { return _assets.path(); }

  // Every scene is built from its shipped template.
  bool BuildScene(const std::string& path, Scene& scene) {
    // Noted before the checks, so a path that fails to load is listed too.
    loadedScenes.push_back(path);
    if (!Template::Exists(path)) return false;
    std::shared_ptr<Template> source = Template::Load(path);
    return source && TemplateInstantiator::BuildScene(*source, scene);
  }

  void AttachRecordingBridge() { AdaptManager::Instance()->SetBridge(std::make_unique<RecordingBridge>(bridgeLog)); }

  void WriteDataFile(const std::string& path, const std::string& text) {
    // Drops the first character, a slash; with it the right-hand side would be absolute and
    // replace dataDir(). The path must not be empty, or substr() throws.
    const std::filesystem::path file = dataDir() / path.substr(1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Rounds to the nearest frame at 60 a second: 0.35 s gives 21.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
  std::string activeScene() { return engine.world().activeScene().path(); }

  test::FreshDataDirectory _data;
  test::TempDir _assets;
  // The systems stand before the engine, which is given pointers to them, so they are destroyed
  // after it.
  RoutineScheduler routines;
  TweenManager tweens;
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  Engine engine;
  BridgeLog bridgeLog;
  std::vector<std::string> loadedScenes;
};

}  // namespace holm::shelltest
