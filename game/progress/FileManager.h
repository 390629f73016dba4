#pragma once
// Reads and writes the files in the app's data directory: the player record, the settings record,
// the device identifier, recorded drives and the car-path info the authoring writes; and reads the
// text table and the stages' car-path info resources. Writes are crash-safe: a record
// is always either the old or the new one in full, and the one before it is kept as a backup.
// Nothing that was ever a valid record is deleted or overwritten by something that is not.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "game/data/CarPathList.h"
#include "game/data/RecordCar.h"
#include "game/data/TextResourceReader.h"
#include "game/progress/BackedUpFile.h"
#include "game/progress/HardWareInfo.h"
#include "game/progress/UserInfo.h"

namespace holm {

class FileManager {
 public:
  static constexpr const char* kUserInfoPath = "/Json/userInfo.json";
  static constexpr const char* kHardWareInfoPath = "/Json/hardwareInfo.json";
  static constexpr const char* kUUIDPath = "/Json/uuid";

  explicit FileManager(std::filesystem::path dataDirectory = {}, TextResourceReader resources = {});
  void SetDataDirectory(std::filesystem::path dataDirectory);
  const std::filesystem::path& GetDataDirectory() const;
  void SetResourceReader(TextResourceReader resources);

  // `path` is appended to the data directory as written ("/Json/uuid"). Empty text on any failure
  // (logged; a pipe, a folder or an oversized file is refused unread), and then the folder "/Json"
  // is made if it is missing.
  std::string ReadFile(const std::string& path);
  // Crash-safe replacement (see the class comment); false and a log line on failure.
  bool WriteFile(const std::string& text, const std::string& path);
  // Deletes the file and its backup; failures are ignored.
  void DeleteFile(const std::string& path);

  // The player record, repaired; a new one when there is none. `isFirst` is true only when no record
  // file existed at all. A file that is not a record is moved aside and its backup used; the
  // backup is put back in the file's place as it is, and stays the backup.
  UserInfo ReadUserInfo(bool& isFirst);
  // Raises saveCount by one (it stops at its largest value), then writes the record.
  bool WriteUserInfo(UserInfo& userInfo);
  // The settings record as saved (missing members keep their defaults), or the defaults.
  HardWareInfo ReadHardInfo();
  bool WriteHardInfo(const HardWareInfo& hardInfo);
  // The twelve-digit device identifier, or empty text when there is none (or the file holds another text).
  std::string ReadUUID();
  bool WriteUUID(const std::string& uuid);

  // The list of one language from the text table resource.
  std::vector<std::string> ReadText(int languageCode);
  std::vector<std::string> ReadText(const std::string& language);

  // The car-path records of a stage from its resource; nothing when it is missing or empty, or is not
  // a list of records (logged).
  std::optional<CarPathList> ReadCarPathInfo(int stageNum);
  // Writes the records as "/Json/mapData/CarPath_<stageNum>.json", making the folders it needs.
  bool WriteCarPathInfo(const CarPathList& pathList, int stageNum);

  // A recorded drive of stage `index`: the resource "Json/recordData/<index>_<k>", k drawn from 0 to
  // 2 (the chosen variant while recording). A new empty record when there is none or it is broken.
  RecordCar ReadRecordCar(int index);
  // Stores the drive, its length set to its sample count and its components cut to integers, as
  // the first free "/Json/recordData/<index>_<n>.json".
  bool WriteRecordCar(RecordCar recordCar, int index);
  bool WriteRecordCar(const std::string& recordJson, int index);

 private:
  std::filesystem::path FullPath(const std::string& path) const;
  AtomicFile::Contents ReadContents(const std::string& path, size_t maxBytes);
  bool Store(const std::string& text, const std::string& path, const BackedUpFile::Kind& kind);
  std::string ReadTextTable();
  template <typename Record>
  std::optional<Record> ReadRecord(const std::string& path, bool& fileExisted);
  template <typename Record>
  std::optional<Record> ReadBackup(const std::string& path, const std::string& what, bool mayRestore,
                                   bool& fileExisted);
  void Restore(const std::string& path, const std::string& text);

  std::filesystem::path _dataDirectory;
  TextResourceReader _resources;
};

}  // namespace holm
