/*
 * Gives the cloud copy step the player record as text, a ranking of two copies and a restore. It
 * works on the record MainManager has in memory. Restore parses the cloud text, keeps the old file
 * aside, and only then swaps the record and writes it, so a failure at any of these steps leaves
 * the old record in use.
 */
#include "game/progress/CloudRecordKeeper.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "game/progress/FileManager.h"
#include "game/progress/MainManager.h"
#include "game/progress/UserInfo.h"

namespace holm {

namespace {

// Tuples compare from the left and the first difference decides, so the order of the fields is the
// ranking: 10 stages cleared with 12 stars beat 9 cleared with 27.
auto Progress(const UserInfo& user) {
  const long long stars = std::accumulate(user.starList.begin(), user.starList.end(), 0LL);
  const long long cars = std::count(user.carList.begin(), user.carList.end(), true);
  const long long exp = std::accumulate(user.carExpList.begin(), user.carExpList.end(), 0LL);
  const long long scores = std::accumulate(user.score.begin(), user.score.end(), 0LL);
  // The list may hold zeros for stages not cleared.
  const long long cleared = std::count_if(user.starList.begin(), user.starList.end(), [](int32_t s) { return s > 0; });
  return std::make_tuple(cleared, stars, cars, exp, scores);
}

}  // namespace

std::string CloudRecordKeeper::LocalRecord() { return _main.GetUserInfo().ToJson(); }

int CloudRecordKeeper::CompareProgress(const UserInfo& a, const UserInfo& b) {
  const auto pa = Progress(a);
  const auto pb = Progress(b);
  return pa > pb ? 1 : pa < pb ? -1 : 0;
}

std::optional<int> CloudRecordKeeper::CompareProgress(const std::string& a, const std::string& b) {
  const std::optional<UserInfo> left = UserInfo::FromJson(a);
  const std::optional<UserInfo> right = UserInfo::FromJson(b);
  // Without two readable records there is no ranking; a 0 would wrongly claim equal progress.
  if (!left || !right) return std::nullopt;
  return CompareProgress(*left, *right);
}

bool CloudRecordKeeper::Restore(const std::string& cloudText) {
  std::optional<UserInfo> cloud = UserInfo::FromJson(cloudText);
  if (!cloud) {
    Log::Error("Cloud copy: not a player record; the local record is kept");
    return false;
  }
  // The leading slash is cut off, because operator/ drops the data directory when its right side
  // is an absolute path.
  const std::filesystem::path file = DataDirectory::Path() / std::string(FileManager::kUserInfoPath).substr(1);
  std::error_code error;
  std::filesystem::copy_file(file, file.string() + kAsideSuffix, std::filesystem::copy_options::overwrite_existing,
                             error);
  // A failed copy is accepted only when there is no local file, since then nothing can be lost.
  if (error && std::filesystem::exists(file)) {
    Log::Error("Cloud copy: the local record could not be kept aside ({}); nothing is restored", error.message());
    return false;
  }
  // A copy, not a reference: the assignment below overwrites the live record, and a failed write
  // has to put this one back.
  const UserInfo local = _main.GetUserInfo();
  // The restored copy must count as newer than anything this device wrote.
  cloud->saveCount = std::max(cloud->saveCount, local.saveCount);
  _main.GetUserInfo() = std::move(*cloud);
  if (!_main.WriteUserInfo(false)) {
    _main.GetUserInfo() = local;
    return false;
  }
  _main.InitUserInfo();
  return true;
}

bool CloudRecordKeeper::CloudRead() { return _main.GetFirebaseRead(); }

void CloudRecordKeeper::SetCloudRead() { _main.SetFirebaseRead(true); }

}  // namespace holm
