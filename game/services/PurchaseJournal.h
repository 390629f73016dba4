#pragma once
// The sandbox store's list of paid purchases not yet known to be in the player's record, kept in
// the data directory so that a purchase survives the game being killed before it was credited.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace holm {

class PurchaseJournal {
 public:
  struct Entry {
    std::string id;
    int index = 0;
    // The record's save count just before the credit was handed over; -1 while not yet handed.
    int versionBefore = -1;
    bool operator==(const Entry&) const = default;
  };
  static constexpr size_t kMaxEntries = 64;

  explicit PurchaseJournal(std::filesystem::path file) : _file(std::move(file)) {}

  // The entries on disk; none (with a log line) when the file is missing or not a journal.
  std::vector<Entry> Load() const;
  bool Save(const std::vector<Entry>& entries) const;
  // Entries from the file's text; nullopt when it is not a journal.
  static std::optional<std::vector<Entry>> Parse(const std::string& text);

 private:
  std::filesystem::path _file;
};

}  // namespace holm
