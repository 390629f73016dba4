#pragma once
// The device settings in memory and their file: every change is written at once, and a write that
// fails is logged and answered, never dropped. The change stays in memory either way, so the
// running game keeps what the player chose.
#include <functional>
#include <string_view>

#include "game/progress/FileManager.h"
#include "game/progress/HardWareInfo.h"

namespace holm {

class SettingsRecord {
 public:
  explicit SettingsRecord(FileManager& files) : _files(files) {}

  void Load() { _hardInfo = _files.ReadHardInfo(); }
  // False, with a log line naming `what`, when the file could not be written.
  bool Write(std::string_view what);
  bool Change(std::string_view what, const std::function<void(HardWareInfo&)>& change);

  const HardWareInfo& info() const { return _hardInfo; }
  HardWareInfo& info() { return _hardInfo; }

 private:
  FileManager& _files;
  HardWareInfo _hardInfo;
};

}  // namespace holm
