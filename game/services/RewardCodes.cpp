/*
 * Makes and redeems signed codes for gold. Redeeming brings the typed text to one form, cuts it at
 * the dashes, checks the fields, recomputes the signature over everything before the last dash and
 * only then records the serial as used. The gold is returned only when that record was written, so
 * a failed write pays nothing. The record is a JSON object that maps each user code to an array of
 * serials.
 */
#include "game/services/RewardCodes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace holm {

namespace {

constexpr std::string_view kPrefix = "HT";
// Two digits per byte, so the signature shows the first 12 of the digest's 32 bytes.
constexpr size_t kSignatureHexDigits = 24;
constexpr size_t kMaxUsedFileBytes = 1 << 20;

bool IsSerial(std::string_view serial) {
  return serial.size() >= 4 && serial.size() <= 24 &&
         std::all_of(serial.begin(), serial.end(), [](unsigned char c) { return std::isalnum(c); });
}

// Accepts plain decimal digits only, so that an amount has one spelling: "500" passes, while
// "0500", "+500" and "500A" do not. A number too large for an int gives an error from from_chars
// and is refused too.
std::optional<int> ParseGold(std::string_view field) {
  int gold = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), gold);
  if (field.empty() || field.front() == '0' || error != std::errc() || end != field.data() + field.size() || gold < 1 ||
      gold > RewardCodes::kMaxGold)
    return std::nullopt;
  return gold;
}

// Drops white space anywhere in the text, so a code typed with gaps or in lower case still
// matches.
std::string Upper(std::string_view text) {
  std::string out;
  for (unsigned char c : text)
    if (!std::isspace(c)) out.push_back(static_cast<char>(std::toupper(c)));
  return out;
}

// The parts are views into the text, which must outlive them. Empty parts are kept: "A--B" gives
// three.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dash = text.find('-', start);
    parts.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
    if (dash == std::string_view::npos) return parts;
    start = dash + 1;
  }
}

nlohmann::json ReadUsed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nlohmann::json::object();
  std::stringstream text;
  text << in.rdbuf();
  // A null value, like the discarded one from broken JSON, is not an object, and MarkUsed refuses
  // to go on. Only a file that cannot be opened starts an empty list.
  if (text.str().size() > kMaxUsedFileBytes) return nlohmann::json();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

}  // namespace

RewardCodes::RewardCodes(std::string key, std::filesystem::path usedFile)
    : _key(std::move(key)), _usedFile(std::move(usedFile)) {}

std::string RewardCodes::Signature(const std::string& key, const std::string& body) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(body.data()),
            body.size(), digest, &length))
    return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned int i = 0; i < length && hex.size() < kSignatureHexDigits; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 15]);
  }
  return hex;
}

std::string RewardCodes::Make(const std::string& key, int gold, const std::string& serial) {
  if (key.empty() || gold < 1 || gold > kMaxGold || !IsSerial(serial)) return {};
  // The serial is signed in upper case because Redeem checks the signature on upper-cased text.
  const std::string body = std::string(kPrefix) + "-" + std::to_string(gold) + "-" + Upper(serial);
  return body + "-" + Signature(key, body);
}

int RewardCodes::Redeem(const std::string& code, const std::string& userCode) {
  if (_key.empty() || code.size() > kMaxCodeLength || userCode.empty()) return 0;
  const std::string text = Upper(code);
  const std::vector<std::string_view> parts = Split(text);
  if (parts.size() != 4 || parts[0] != kPrefix || !IsSerial(parts[2])) return 0;
  const std::optional<int> gold = ParseGold(parts[1]);
  if (!gold) return 0;
  // Cuts the signature and its dash: "HT-500-ABCD-" followed by 24 digits leaves "HT-500-ABCD".
  const std::string body = text.substr(0, text.size() - parts[3].size() - 1);
  const std::string expected = Signature(_key, body);
  // An empty result means the HMAC failed and must not match an empty fourth part. The sizes have
  // to agree before CRYPTO_memcmp, which reads the same count from both sides in a time that does
  // not depend on where they differ.
  if (expected.empty() || parts[3].size() != expected.size() ||
      CRYPTO_memcmp(parts[3].data(), expected.data(), expected.size()) != 0) {
    Log::Info("Reward code: not a valid code");
    return 0;
  }
  return MarkUsed(userCode, std::string(parts[2])) ? *gold : 0;
}

bool RewardCodes::MarkUsed(const std::string& userCode, const std::string& serial) {
  nlohmann::json used = ReadUsed(_usedFile);
  if (!used.is_object()) {
    Log::Error("Reward code: {} is not a list of used codes; no code is paid", _usedFile.string());
    return false;
  }
  // Indexing creates a null entry for a new user code; the next line makes it an array. Only the
  // serial is stored, so the same serial with another amount also counts as used.
  nlohmann::json& serials = used[userCode];
  if (!serials.is_array()) serials = nlohmann::json::array();
  if (std::find(serials.begin(), serials.end(), serial) != serials.end()) {
    Log::Info("Reward code: already used");
    return false;
  }
  serials.push_back(serial);
  return AtomicFile::Write(_usedFile, used.dump());
}

}  // namespace holm
