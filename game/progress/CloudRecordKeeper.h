#pragma once
// The player record for the cloud copy step. "More progress" is decided, in this order, by the
// stages cleared, the stars, the cars owned, the experience of all cars and the two-player and
// challenge scores; gold is left out, since spending it is not losing progress. A restore keeps
// the replaced record beside it as "userInfo.json.before-restore".
#include <optional>
#include <string>

#include "game/services/ICloudRecordKeeper.h"

namespace holm {

class MainManager;
struct UserInfo;

class CloudRecordKeeper : public ICloudRecordKeeper {
 public:
  static constexpr const char* kAsideSuffix = ".before-restore";

  explicit CloudRecordKeeper(MainManager& main) : _main(main) {}

  std::string LocalRecord() override;
  std::optional<int> CompareProgress(const std::string& a, const std::string& b) override;
  bool Restore(const std::string& cloudText) override;
  bool CloudRead() override;
  void SetCloudRead() override;

  // Above 0 when `a` holds more progress than `b`, below 0 when less.
  static int CompareProgress(const UserInfo& a, const UserInfo& b);

 private:
  MainManager& _main;
};

}  // namespace holm
