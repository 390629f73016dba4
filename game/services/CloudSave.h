#pragma once
// The cloud copy step after each cloud sign-in. A device that has not read the cloud copy yet
// restores it once; afterwards each sign-in uploads the local record. Neither direction loses
// progress: a local record with less progress never replaces a cloud copy with more (the copy is
// restored instead), a cloud copy with less progress is never restored over a local record with
// more, and a restore keeps the old local record aside. A write names the version it replaces, so
// an upload raced by another device fails instead of overwriting it.
#include <functional>
#include <memory>
#include <string>

#include "game/services/ICloudRecordKeeper.h"
#include "game/services/ICloudStore.h"

namespace holm {

// Made with std::make_shared: a store's late answer keeps it alive.
class CloudSave : public std::enable_shared_from_this<CloudSave> {
 public:
  enum class Outcome { RESTORED, UPLOADED, NOTHING_TO_RESTORE, KEPT_LOCAL, CONFLICT, FAILED };
  using Done = std::function<void(Outcome)>;

  CloudSave(std::shared_ptr<ICloudStore> store, std::shared_ptr<ICloudRecordKeeper> keeper)
      : _store(std::move(store)), _keeper(std::move(keeper)) {}

  void Sync(const std::string& userId, Done done = {});

 private:
  void FirstRead(const CloudResult& cloud, const Done& done);
  void BackUp(const std::string& userId, const CloudResult& cloud, const Done& done);
  void Upload(const std::string& userId, const std::string& ifVersion, const Done& done);

  std::shared_ptr<ICloudStore> _store;
  std::shared_ptr<ICloudRecordKeeper> _keeper;
};

}  // namespace holm
