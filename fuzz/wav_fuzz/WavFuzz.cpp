// Any bytes into the WAV decoder: it either refuses them with a reason or returns samples that
// agree with the format it read.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/WavDecoder.h"
#include "fuzz/FreshDataHome.h"

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto pcm = holm::WavDecoder::Decode(std::span(data, size), error);
  if (!pcm) {
    if (error.empty()) std::abort();
    return 0;
  }
  const bool sane = (pcm->channels == 1 || pcm->channels == 2) && pcm->frameCount() > 0 &&
                    pcm->samples.size() % pcm->channels == 0 && pcm->samples.size() <= size &&
                    pcm->frequency >= holm::WavDecoder::kMinFrequency &&
                    pcm->frequency <= holm::WavDecoder::kMaxFrequency;
  if (!sane) std::abort();
  return 0;
}
