/*
 * Decides after a cloud sign-in which way the player record moves. Sync reads the cloud copy, and
 * the keeper's CloudRead flag then sends the answer to FirstRead, which may restore it, or to
 * BackUp, which uploads unless the cloud is ahead. The version that came with the read travels on
 * to the write. Each branch reports one Outcome through Finish.
 */
#include "game/services/CloudSave.h"

#include "engine/core/Log.h"

namespace holm {

namespace {

void Finish(const CloudSave::Done& done, CloudSave::Outcome outcome) {
  if (done) done(outcome);
}

}  // namespace

void CloudSave::Sync(const std::string& userId, Done done) {
  // The callback holds self, so the object lives until the store answers even when the caller has
  // already dropped its pointer.
  _store->Read(userId, [self = shared_from_this(), userId, done](const CloudResult& cloud) {
    if (cloud.status == CloudResult::Status::FAILED || cloud.status == CloudResult::Status::CONFLICT) {
      Log::Error("Cloud copy: download failed: {}", cloud.error);
      return Finish(done, Outcome::FAILED);
    }
    if (!self->_keeper->CloudRead()) return self->FirstRead(cloud, done);
    self->BackUp(userId, cloud, done);
  });
}

void CloudSave::FirstRead(const CloudResult& cloud, const Done& done) {
  if (cloud.status == CloudResult::Status::NOT_FOUND) {
    Log::Info("Cloud copy: none yet, nothing to restore");
    // Set although nothing was restored, so that the next sign-in goes to BackUp and uploads.
    _keeper->SetCloudRead();
    return Finish(done, Outcome::NOTHING_TO_RESTORE);
  }
  const std::optional<int> localAhead = _keeper->CompareProgress(_keeper->LocalRecord(), cloud.text);
  if (!localAhead) {
    Log::Error("Cloud copy: the cloud copy is not a player record; it stays unread");
    return Finish(done, Outcome::FAILED);
  }
  // A tie is not kept: with 0 the cloud copy is restored, and only 1 or more keeps the local
  // record.
  if (*localAhead > 0) {
    Log::Info("Cloud copy: this device holds more progress; the cloud copy is not restored");
    _keeper->SetCloudRead();
    return Finish(done, Outcome::KEPT_LOCAL);
  }
  if (!_keeper->Restore(cloud.text)) return Finish(done, Outcome::FAILED);
  Log::Info("Finished downloading!");
  // Set only after Restore succeeded; a failed restore is tried again at the next sign-in.
  _keeper->SetCloudRead();
  Finish(done, Outcome::RESTORED);
}

void CloudSave::BackUp(const std::string& userId, const CloudResult& cloud, const Done& done) {
  if (cloud.status == CloudResult::Status::OK) {
    const std::optional<int> localAhead = _keeper->CompareProgress(_keeper->LocalRecord(), cloud.text);
    // Here a tie uploads, unlike in FirstRead.
    if (localAhead && *localAhead < 0) {
      Log::Info("Cloud copy: the cloud copy holds more progress; restored instead of uploaded");
      return Finish(done, _keeper->Restore(cloud.text) ? Outcome::RESTORED : Outcome::FAILED);
    }
  }
  Upload(userId, cloud.version, done);
}

void CloudSave::Upload(const std::string& userId, const std::string& ifVersion, const Done& done) {
  const std::string record = _keeper->LocalRecord();
  _store->Write(userId, record, ifVersion, [record, done](const CloudResult& written) {
    Log::Info("Progress: {0} of {1} bytes transferred.", written.status == CloudResult::Status::OK ? record.size() : 0,
              record.size());
    const bool ok = written.status == CloudResult::Status::OK;
    Log::Info("OnClickUpload::IsCompleted:{0} IsCanceled:{1} IsFaulted:{2}", ok ? "True" : "False", "False",
              ok ? "False" : "True");
    if (!ok) Log::Warn("Cloud copy: {}", written.error);
    if (written.status == CloudResult::Status::CONFLICT) return Finish(done, Outcome::CONFLICT);
    Finish(done, ok ? Outcome::UPLOADED : Outcome::FAILED);
  });
}

}  // namespace holm
