/*
 * Applies a change to the settings in memory, then hands the whole record to the file manager and
 * passes on the result.
 */
#include "game/progress/SettingsRecord.h"

#include "engine/core/Log.h"

namespace holm {

bool SettingsRecord::Write(std::string_view what) {
  if (_files.WriteHardInfo(_hardInfo)) return true;
  Log::Error("Settings: the {} could not be written", what);
  return false;
}

bool SettingsRecord::Change(std::string_view what, const std::function<void(HardWareInfo&)>& change) {
  change(_hardInfo);
  return Write(what);
}

}  // namespace holm
