#pragma once
// The progress singleton: owns the player record and the settings record in memory, decides when
// they are written, and runs the app's start-up sequence on first use.
#include <array>
#include <string>

#include "game/data/LANGUAGE.h"
#include "game/data/MetaInfo.h"
#include "game/progress/FileManager.h"
#include "game/progress/HardWareInfo.h"
#include "game/progress/UserInfo.h"
#include "game/shell/MonoSingleton.h"

namespace holm {

class MainManager : public MonoSingleton<MainManager> {
 public:
  // The start-up sequence; runs once, on the first use of the manager.
  void Initialize() override;
  void Init() {}

  // The device identifier from its file; false when there was none and a new one was made and written.
  bool InitUUIDFromFile();
  void InitUserInfo();
  void InitHardInfo();
  UserInfo& GetUserInfo() { return _userInfo; }
  HardWareInfo& GetHardWareInfo() { return _hardInfo; }
  // With `isGooSave` the native side is then asked to back the record up.
  bool WriteUserInfo(bool isGooSave);
  bool WriteHardInfo();

  FileManager& fileManager() { return _fileManager; }

  // Replaced when the native side reports them.
  std::string appName;
  std::string appVersion = "1.0.0";
  std::string packageName = "com.tandrel.holmtrace";
  // The app's numeric store id on the other platform; it has no listing there.
  std::string iosPackageName;
  std::string nation;
  LANGUAGE language = LANGUAGE::KO;
  bool isFirstMainView = true;
  std::array<std::string, MetaInfo::InAppGoldList.size()> InAppPriceList{"buy", "buy", "buy", "buy", "buy", "buy"};

  std::string uuid;
  // No player file existed at start.
  bool isFirstTime = false;

 private:
  void ApplySoundSettings();
  void ScreenInit();
  void StartServices();

  FileManager _fileManager;
  UserInfo _userInfo;
  HardWareInfo _hardInfo;
};

}  // namespace holm
