#pragma once
// The desktop's store for the gold packs: nothing is charged. A confirmed purchase is written to
// the journal first and then handed to the game; it leaves the journal only once the player's
// record shows it was credited, so each purchase is paid exactly once even across a kill.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/services/PurchaseJournal.h"

namespace holm {

class SandboxStore {
 public:
  static constexpr int kPackCount = 6;
  // Hands the credit of a pack to the game, which writes the record before it returns.
  using Credit = std::function<void(int index)>;
  // The player record's save count, which rises with each write.
  using RecordVersion = std::function<int()>;

  explicit SandboxStore(std::filesystem::path journalFile);

  // Set once the record is loaded; purchases an earlier run had credited leave the journal then.
  void SetRecordVersion(RecordVersion version);
  // The payment: false for no such pack or when the journal could not be written.
  bool Pay(int index);
  // Credits every purchase the record does not hold yet; nothing until the record's version is known.
  void DeliverPending(const Credit& credit);
  size_t pendingCount() const { return _entries.size(); }

 private:
  std::string NewId() const;
  // True when entry `i` was credited now. The credit may run the game's code, but not this store's.
  bool DeliverOne(size_t i, const Credit& credit);

  PurchaseJournal _journal;
  std::vector<PurchaseJournal::Entry> _entries;
  RecordVersion _version;
  // Purchases whose credit failed in this run wait for the next start.
  std::set<std::string> _failed;
};

}  // namespace holm
