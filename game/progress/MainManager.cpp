#include "game/progress/MainManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourceStore.h"
#include "game/progress/UUID.h"
#include "game/services/AdaptManager.h"
#include "game/services/AdmobManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/GdprManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/AudioManager.h"

namespace holm {

namespace {

std::string ReadResourceText(const std::string& path) {
  std::optional<std::string> text = ResourceStore::Get().ReadText(path);
  return text ? std::move(*text) : std::string();
}

}  // namespace

void MainManager::Initialize() {
  _fileManager.SetDataDirectory(DataDirectory::Path());
  _fileManager.SetResourceReader(ReadResourceText);
  InitUUIDFromFile();
  InitUserInfo();
  InitHardInfo();
  ApplySoundSettings();
  ScreenInit();
  AdaptManager* adapt = AdaptManager::Instance();
  adapt->SendUUID();
  adapt->SendAppName();
  adapt->SendAppVersion();
  StartServices();
}

bool MainManager::InitUUIDFromFile() {
  uuid = _fileManager.ReadUUID();
  if (!uuid.empty()) return true;
  uuid = UUID::DeviceIdentifier(UUID::M_Create_UUID());
  _fileManager.WriteUUID(uuid);
  return false;
}

void MainManager::InitUserInfo() { _userInfo = _fileManager.ReadUserInfo(isFirstTime); }

void MainManager::InitHardInfo() { _hardInfo = _fileManager.ReadHardInfo(); }

bool MainManager::WriteUserInfo(bool isGooSave) {
  const bool written = _fileManager.WriteUserInfo(_userInfo);
  if (isGooSave) AdaptManager::Instance()->SendGooglePlaySave();
  return written;
}

bool MainManager::WriteHardInfo() { return _fileManager.WriteHardInfo(_hardInfo); }

void MainManager::ApplySoundSettings() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetVolumeBGM(_hardInfo.sound_bgm ? 1.f : 0.f);
  audio->SetVolumeSFX(_hardInfo.sound_eff ? 1.f : 0.f);
}

// The window keeps the 1280 x 720 design size, never dims and caps at 60 frames per second by its
// own options; here the safe area is only reported.
void MainManager::ScreenInit() {
  const ScreenRect area = Screen::safeArea();
  Log::Info("ScreenInit : (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.x, area.y, area.width, area.height);
}

void MainManager::StartServices() {
  GdprManager* gdpr = GdprManager::Instance();
  MoreManager::Instance()->Init();
  gdpr->checkGdprOn();
  AdmobManager::Instance()->initAdmob();
  GPGSManager::Instance()->initGPGS();
}

}  // namespace holm
