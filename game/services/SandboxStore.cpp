/*
 * Takes paid purchases from payment to credit, keeping the list in memory and the journal in step.
 * Pay adds an entry, DeliverPending hands each one to the game, and a rise in the record's save
 * count is the proof that it was credited. SetRecordVersion has to come before any delivery, since
 * without the count there is no such proof.
 */
#include "game/services/SandboxStore.h"

#include <chrono>
#include <cstddef>

#include "engine/core/Log.h"

namespace holm {

SandboxStore::SandboxStore(std::filesystem::path journalFile)
    : _journal(std::move(journalFile)), _entries(_journal.Load()) {}

std::string SandboxStore::NewId() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
         std::to_string(_entries.size());
}

bool SandboxStore::Pay(int index) {
  if (index < 0 || index >= kPackCount || _entries.size() >= PurchaseJournal::kMaxEntries) {
    Log::Warn("SandboxStore: no pack {} can be bought", index);
    return false;
  }
  _entries.push_back({NewId(), index, -1});
  if (_journal.Save(_entries)) return true;
  // Keeps the list equal to the file: a purchase that was not written must not be delivered.
  _entries.pop_back();
  return false;
}

void SandboxStore::SetRecordVersion(RecordVersion version) {
  _version = std::move(version);
  if (!_version) return;
  // A purchase handed over in an earlier run was credited when the record has moved on since.
  const size_t before = _entries.size();
  std::erase_if(_entries, [this](const PurchaseJournal::Entry& e) {
    // With 7 noted before the credit, a count of 8 drops the entry, while 7 keeps it to be
    // delivered again.
    return e.versionBefore >= 0 && _version() > e.versionBefore;
  });
  for (PurchaseJournal::Entry& entry : _entries) entry.versionBefore = -1;
  if (_entries.size() != before) _journal.Save(_entries);
}

void SandboxStore::DeliverPending(const Credit& credit) {
  if (!_version) return;
  for (size_t i = 0; i < _entries.size();) {
    if (DeliverOne(i, credit)) {
      // The next entry moves into place i, so i stays as it is. If the save below fails, the file
      // still holds the count noted before the credit, and the next start drops the entry by it.
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
      _journal.Save(_entries);
    } else {
      ++i;
    }
  }
}

bool SandboxStore::DeliverOne(size_t i, const Credit& credit) {
  PurchaseJournal::Entry& entry = _entries[i];
  if (_failed.count(entry.id)) return false;
  const int versionBefore = _version();
  // The count must be on disk before the credit runs; otherwise a kill just after the credit would
  // leave an entry that looks undelivered and is paid twice.
  entry.versionBefore = versionBefore;
  if (!_journal.Save(_entries)) {
    _entries[i].versionBefore = -1;
    return false;
  }
  const int index = entry.index;
  const std::string id = entry.id;
  credit(index);
  if (_version() > versionBefore) return true;
  Log::Error("SandboxStore: pack {} was paid but could not be credited; it is tried again at the next start", index);
  _failed.insert(id);
  _entries[i].versionBefore = -1;
  _journal.Save(_entries);
  return false;
}

}  // namespace holm
