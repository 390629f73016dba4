/*
 * Turns the list of purchases into a JSON array on disk and back. Reading is all or nothing: one
 * malformed entry makes the whole text count as no journal, and the caller gets an empty list.
 * Writing replaces the whole list each time, so the caller passes every entry it wants kept.
 */
#include "game/services/PurchaseJournal.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace holm {

namespace {

constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr size_t kMaxIdLength = 64;

// Checks each field's type before reading it, because get() throws on a value of another type.
// Other fields in the object are ignored.
std::optional<PurchaseJournal::Entry> ParseEntry(const nlohmann::json& item) {
  if (!item.is_object()) return std::nullopt;
  const auto id = item.find("id");
  const auto index = item.find("index");
  const auto before = item.find("versionBefore");
  if (id == item.end() || !id->is_string() || index == item.end() || !index->is_number_integer() ||
      before == item.end() || !before->is_number_integer())
    return std::nullopt;
  PurchaseJournal::Entry entry{id->get<std::string>(), index->get<int>(), before->get<int>()};
  if (entry.id.empty() || entry.id.size() > kMaxIdLength) return std::nullopt;
  return entry;
}

}  // namespace

std::optional<std::vector<PurchaseJournal::Entry>> PurchaseJournal::Parse(const std::string& text) {
  if (text.size() > kMaxFileBytes) return std::nullopt;
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
  // fails the array test below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_array() || root.size() > kMaxEntries) return std::nullopt;
  std::vector<Entry> entries;
  for (const nlohmann::json& item : root) {
    std::optional<Entry> entry = ParseEntry(item);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

std::vector<PurchaseJournal::Entry> PurchaseJournal::Load() const {
  std::ifstream in(_file, std::ios::binary);
  // A file that cannot be opened counts as an empty journal and logs nothing.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  std::optional<std::vector<Entry>> entries = Parse(text.str());
  if (!entries) {
    Log::Error("PurchaseJournal: {} is not a purchase journal; its purchases cannot be delivered", _file.string());
    return {};
  }
  return *entries;
}

bool PurchaseJournal::Save(const std::vector<Entry>& entries) const {
  nlohmann::json root = nlohmann::json::array();
  for (const Entry& entry : entries)
    root.push_back({{"id", entry.id}, {"index", entry.index}, {"versionBefore", entry.versionBefore}});
  std::error_code error;
  // The error is not looked at here: without the directory the write below fails and is reported
  // there.
  std::filesystem::create_directories(_file.parent_path(), error);
  if (AtomicFile::Write(_file, root.dump())) return true;
  Log::Error("PurchaseJournal: {} could not be written", _file.string());
  return false;
}

}  // namespace holm
