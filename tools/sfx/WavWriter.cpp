/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples as little-endian
 * 16-bit integers, and puts it on disk in one write. The Put helpers append byte by byte, so the
 * number fields do not depend on the machine's byte order. Write then goes through a temporary
 * file and a rename, and reports a failure of either in error.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace holm::sfx {

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, const Signal& signal, std::string& error) {
  const auto channels = static_cast<uint16_t>(signal.channels());
  const uint32_t dataBytes = static_cast<uint32_t>(signal.samples().size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  PutId(bytes, "RIFF");
  // The RIFF size counts what follows this field: 36 more header bytes and the samples.
  PutU32(bytes, 36 + dataBytes);
  PutId(bytes, "WAVE");
  PutId(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);
  PutU16(bytes, channels);
  PutU32(bytes, Signal::kRate);
  PutU32(bytes, Signal::kRate * channels * 2);
  PutU16(bytes, static_cast<uint16_t>(channels * 2));
  PutU16(bytes, 16);
  PutId(bytes, "data");
  PutU32(bytes, dataBytes);
  // Clamping comes before the conversion, since a sample beyond 1 would not fit 16 bits and would
  // wrap; 1.0 becomes 32767 and -1.0 becomes -32767.
  for (float s : signal.samples())
    PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f))));

  std::error_code ec;
  // The result is not checked here: without the folder, opening the file below fails and is
  // reported.
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside the target and renamed, so a build never leaves a half-written sound behind.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one test covers opening, writing
    // and flushing.
    if (!out.flush()) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    error = "cannot rename " + temporary.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace holm::sfx
