// holm_sfx: synthesises every sound of the game into WAV files under an output root
// (`holm_sfx build/.../generated-assets` writes generated-assets/Sounds/SFX/GU1.wav, ...).
// `holm_sfx --markdown` prints the list of sounds as docs/sounds.md has it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "SoundCatalog.h"
#include "WavWriter.h"

namespace {

using holm::sfx::SoundCatalog;

// Renders each sound in full just to measure its length, so the printed lengths follow the
// renderers, at the price of as much synthesis as writing the files.
void PrintMarkdown() {
  std::printf("# Sounds\n\n");
  std::printf("Every sound is synthesised at build time by `tools/sfx` (`holm_sfx`) into\n");
  std::printf("`generated-assets/Sounds/...` of the build tree; none is a recording. 16-bit 44.1 kHz\n");
  std::printf("WAV, mono, the music beds in stereo. Loops end where they begin and may be played at any pitch.\n");
  std::printf("This list is printed by `holm_sfx --markdown`.\n\n");
  std::printf("| Resource path | Length | Loop | What it is |\n|---|---|---|---|\n");
  for (const auto& entry : SoundCatalog::All()) {
    const auto signal = entry.render();
    std::printf("| `%s` | %.2f s | %s | %s |\n", entry.path.c_str(), signal.seconds(), entry.loop ? "yes" : "",
                entry.description.c_str());
  }
}

// One failed sound does not stop the run: the rest are still tried, and the exit status is 1 if
// there was a failure.
int WriteAll(const std::filesystem::path& root) {
  int failures = 0;
  for (const auto& entry : SoundCatalog::All()) {
    std::string error;
    // The catalog's paths must stay relative, because joining the root with an absolute path would
    // drop the root.
    if (!holm::sfx::WavWriter::Write(root / (entry.path + ".wav"), entry.render(), error)) {
      std::fprintf(stderr, "holm_sfx: %s: %s\n", entry.path.c_str(), error.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--markdown") {
    PrintMarkdown();
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: holm_sfx OUTPUT_ROOT | --markdown\n");
    // Status 2 marks a wrong command line, as against 1 for sounds that could not be written.
    return 2;
  }
  return WriteAll(argv[1]);
}
