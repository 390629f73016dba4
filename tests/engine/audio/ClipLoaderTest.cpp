/*
 * Writes small sound files into a temporary folder and loads them as AudioClips through a
 * ResourceStore. The clips differ in length, so the length alone shows which file was decoded. The
 * tests cover the choice between formats, the log line for clips that cannot be loaded, and the
 * path from a template field to a clip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OggEncoder.h"
#include "TestClips.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

using namespace holm;
using namespace holm::test;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  // Creates the parent folders first, since an ofstream does not; the temporary stream is flushed
  // and closed when its statement ends.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Mono, 16 bit, 8000 frames a second: 800 frames last 0.1 s.
std::vector<uint8_t> WavOfFrames(int frames) {
  return Riff({Fmt(1, 1, 8000, 16), Data16(std::vector<int16_t>(frames, 100))});
}

class ClipLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder; the
    // removal clears what an earlier process with the same id left.
    root = fs::temp_directory_path() / ("holm_clips_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The folder does not exist yet at this point; the first WriteFile creates it.
    store.Mount(root);
    AudioClip::InstallLoader(store);
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path root;
  ResourceStore store;
};

}  // namespace

TEST_F(ClipLoader, PrefersOggOverWavAndKnowsTheLength) {
  WriteFile(root / "Sounds/SFX/both.ogg", EncodeOggTone(4000, 1, 8000));
  WriteFile(root / "Sounds/SFX/both.wav", WavOfFrames(800));
  WriteFile(root / "Sounds/SFX/wav.wav", WavOfFrames(800));
  const auto both = store.Load<AudioClip>("Sounds/SFX/both");
  ASSERT_TRUE(both);
  // 4000 / 8000 is 0.5 s, the Ogg file; the WAV of the same name would give 0.1 s.
  EXPECT_FLOAT_EQ(both->length(), 0.5f);
  const auto wav = store.Load<AudioClip>("Sounds/SFX/wav");
  ASSERT_TRUE(wav);
  EXPECT_FLOAT_EQ(wav->length(), 0.1f);
  EXPECT_EQ(wav->channels(), 1);
  EXPECT_EQ(wav->frequency(), 8000);
}

TEST_F(ClipLoader, MissingOrBrokenClipIsNullWithOneLogLine) {
  // The first file starts like a WAV but breaks off after seven bytes, the second has no Ogg
  // header at all.
  WriteFile(root / "Sounds/SFX/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  WriteFile(root / "Sounds/SFX/broken2.ogg", std::vector<uint8_t>(100, 7));
  struct Case {
    const char* path;
    const char* line;
  };
  for (const Case& c : {Case{"Sounds/SFX/none", "could not be found: Sounds/SFX/none"},
                        Case{"Sounds/SFX/broken", "Sounds/SFX/broken.wav could not be decoded"},
                        Case{"Sounds/SFX/broken2", "Sounds/SFX/broken2.ogg could not be decoded"},
                        Case{"../outside", "could not be found"}}) {
    LogCapture log;
    EXPECT_FALSE(store.Load<AudioClip>(c.path)) << c.path;
    // Exactly one line, so a failed load neither stays silent nor reports twice.
    EXPECT_EQ(log.Lines().size(), 1u) << c.path;
    EXPECT_TRUE(log.Contains(c.line)) << c.path;
  }
}

TEST_F(ClipLoader, TemplateFieldLoadsTheClipByPath) {
  WriteFile(root / "Sounds/Car/Engine.wav", WavOfFrames(1600));
  RegisterAudioComponents();
  // The field reads from the global store, not from the fixture's, so the folder is mounted there
  // too and unmounted at the end.
  ResourceStore::Get().Mount(root);
  const ComponentType* type = ComponentRegistry::Get().Find("AudioSource");
  ASSERT_TRUE(type);
  AudioSource source;
  FieldContext context;
  EXPECT_TRUE(type->FindField("clip")->read(source, "Sounds/Car/Engine", context));
  ASSERT_TRUE(source.clip());
  EXPECT_FLOAT_EQ(source.clip()->length(), 0.2f);
  // A pitch above the range still counts as read and is clamped; a number for the clip, below, is
  // refused.
  EXPECT_TRUE(type->FindField("pitch")->read(source, 9.0, context));
  EXPECT_FLOAT_EQ(source.pitch(), AudioSource::kMaxPitch);
  EXPECT_FALSE(type->FindField("clip")->read(source, 5, context));
  ResourceStore::Get().UnmountAll();
}
