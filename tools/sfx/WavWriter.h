#pragma once
// Writes a Signal as a 16-bit PCM RIFF/WAVE file.
#include <filesystem>
#include <string>

#include "Signal.h"

namespace holm::sfx {

class WavWriter {
 public:
  // False with the reason in `error` when the file cannot be written.
  static bool Write(const std::filesystem::path& file, const Signal& signal, std::string& error);
};

}  // namespace holm::sfx
