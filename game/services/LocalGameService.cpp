/*
 * Holds a player's profile and progress in memory and rewrites one whole JSON file when something
 * lasting changes. The constructor reads that file once; after that, memory is what every query
 * answers from. A session lives in memory alone: it needs a profile, and Unlock and Report refuse
 * to work without one. Signing out is stored, so the silent sign-in stays refused after a restart
 * until an interactive one clears the flag.
 */
#include "game/services/LocalGameService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace holm {

namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;
constexpr size_t kMaxIdLength = 64;
constexpr size_t kMaxEntries = 256;

// Each digit takes the low four bits of one draw, so the 32 digits of a session code carry 128
// bits.
std::string RandomHex(size_t digits) {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < digits; ++i) out.push_back(kHex[device() & 15]);
  return out;
}

bool IsId(const std::string& id) { return !id.empty() && id.size() <= kMaxIdLength; }

}  // namespace

LocalGameService::LocalGameService(std::filesystem::path file) : _file(std::move(file)) { Load(); }

std::optional<std::string> LocalGameService::CleanName(const std::string& name) {
  std::string out;
  for (unsigned char c : name)
    if (c >= 0x20 && c < 0x7f && c != '|') out.push_back(static_cast<char>(c));
  const size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  // Cut first, then trim the end: a cut at 24 characters can itself leave a space there.
  out = out.substr(first, kMaxNameLength);
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

void LocalGameService::Load() {
  std::ifstream in(_file, std::ios::binary);
  // A missing file is an ordinary first start, so it leaves an empty profile without a warning.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // Oversized text becomes a null value and broken JSON a discarded one, without an exception;
  // both fail the object test below.
  const nlohmann::json root =
      text.str().size() <= kMaxFileBytes ? nlohmann::json::parse(text.str(), nullptr, false) : nlohmann::json();
  if (!root.is_object()) {
    Log::Warn("LocalGameService: {} is not a game-service file; starting without a profile", _file.string());
    return;
  }
  // The stored name passes the same cleaning as a typed one; if nothing usable is left, there is
  // no profile.
  if (const auto name = root.find("name"); name != root.end() && name->is_string())
    _name = CleanName(name->get<std::string>()).value_or("");
  _signedOut = root.value("signedOut", false);
  if (const auto list = root.find("achievements"); list != root.end() && list->is_array())
    for (const nlohmann::json& id : *list)
      if (id.is_string() && IsId(id.get<std::string>()) && _achievements.size() < kMaxEntries)
        _achievements.insert(id.get<std::string>());
  if (const auto boards = root.find("leaderboards"); boards != root.end() && boards->is_object())
    for (const auto& [id, score] : boards->items())
      if (IsId(id) && score.is_number_integer() && _best.size() < kMaxEntries) _best[id] = score.get<int>();
}

bool LocalGameService::Save() const {
  const nlohmann::json root = {
      {"name", _name}, {"signedOut", _signedOut}, {"achievements", _achievements}, {"leaderboards", _best}};
  if (AtomicFile::Write(_file, root.dump())) return true;
  Log::Error("LocalGameService: {} could not be written", _file.string());
  return false;
}

bool LocalGameService::CreateProfile(const std::string& name) {
  const std::optional<std::string> clean = CleanName(name);
  if (HasProfile() || !clean) return false;
  _name = *clean;
  return Save();
}

void LocalGameService::StartSession() {
  _signedIn = true;
  _authCode = RandomHex(32);
}

bool LocalGameService::SignInSilently() {
  if (!HasProfile() || _signedOut) return false;
  StartSession();
  return true;
}

bool LocalGameService::SignIn() {
  if (!HasProfile()) return false;
  _signedOut = false;
  // The session starts only after the cleared flag has reached the disk.
  if (!Save()) return false;
  StartSession();
  return true;
}

void LocalGameService::SignOut() {
  _signedIn = false;
  _authCode.clear();
  _signedOut = true;
  Save();
}

bool LocalGameService::Unlock(const std::string& achievementId) {
  if (!_signedIn || !IsId(achievementId)) return false;
  // An achievement already held counts as success and costs no write.
  if (!_achievements.insert(achievementId).second) return true;
  return Save();
}

bool LocalGameService::Report(const std::string& leaderboardId, int score) {
  if (!_signedIn || !IsId(leaderboardId)) return false;
  const auto best = _best.find(leaderboardId);
  // An equal or lower score succeeds without a write: with 500 kept, reporting 300 returns true
  // and 500 stays.
  if (best != _best.end() && best->second >= score) return true;
  _best[leaderboardId] = score;
  return Save();
}

std::optional<int> LocalGameService::Best(const std::string& leaderboardId) const {
  const auto best = _best.find(leaderboardId);
  if (best == _best.end()) return std::nullopt;
  return best->second;
}

}  // namespace holm
