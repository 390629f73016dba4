/*
 * Keeps the player record, the hardware record and the device identifier below the data directory,
 * and fetches texts and car paths through the resource reader. The two records are read through
 * ReadRecord, which falls back on the backup that BackedUpFile::Write leaves behind. Elsewhere an
 * empty string stands for missing and unreadable alike. The data directory must be set first:
 * without it ReadFile returns empty text and WriteFile fails.
 */
#include "game/progress/FileManager.h"

#include <system_error>

#include "engine/core/Log.h"
#include "game/data/TextData.h"
#include "game/progress/BackedUpFile.h"
#include "game/progress/UUID.h"

namespace holm {

namespace fs = std::filesystem;

FileManager::FileManager(fs::path dataDirectory, TextResourceReader resources)
    : _dataDirectory(std::move(dataDirectory)), _resources(std::move(resources)) {}

void FileManager::SetDataDirectory(fs::path dataDirectory) { _dataDirectory = std::move(dataDirectory); }

const fs::path& FileManager::GetDataDirectory() const { return _dataDirectory; }

void FileManager::SetResourceReader(TextResourceReader resources) { _resources = std::move(resources); }

// The strings are joined as text because the paths passed in begin with a slash: "/data" and
// "/Json/a" give "/data/Json/a", whereas the path operator "/" would take the second as absolute
// and drop the first.
fs::path FileManager::FullPath(const std::string& path) const { return fs::path(_dataDirectory.string() + path); }

std::string FileManager::ReadFile(const std::string& path) {
  // Without a data directory the paths would point at the file system's root.
  if (_dataDirectory.empty()) {
    Log::Error("The file could not be read: no data directory is set");
    return {};
  }
  std::string error;
  auto text = BackedUpFile::Read(FullPath(path), &error);
  if (text) return std::move(*text);
  Log::Warn("The file could not be read: {}", error);
  std::error_code ec;
  fs::create_directories(FullPath("/Json"), ec);
  return {};
}

bool FileManager::WriteFile(const std::string& text, const std::string& path) {
  if (_dataDirectory.empty()) {
    Log::Error("The file could not be written: no data directory is set");
    return false;
  }
  std::string error;
  if (BackedUpFile::Write(FullPath(path), text, &error)) return true;
  Log::Error("The file could not be written: {}", error);
  return false;
}

void FileManager::DeleteFile(const std::string& path) {
  if (_dataDirectory.empty()) return;
  // A file that is already gone is no error here, and other failures are ignored as well.
  std::error_code ec;
  fs::remove(FullPath(path), ec);
  // Otherwise the next read would bring the deleted record back from its backup.
  fs::remove(BackedUpFile::BackupPath(FullPath(path)), ec);
}

// The record in `path`; when that file is missing or damaged, its backup. A damaged file is moved
// aside (never deleted) so that it cannot be overwritten by the next write, and a usable backup is
// restored at once so that a restart before the next write still finds the record.
template <typename Record>
std::optional<Record> FileManager::ReadRecord(const std::string& path, bool& fileExisted) {
  const fs::path file = FullPath(path);
  const fs::path backupFile = BackedUpFile::BackupPath(file);
  std::optional<fs::path> damagedAside;
  bool damaged = false;
  const std::string text = ReadFile(path);
  // An empty file is treated like a missing one: it is not moved aside, and the backup is tried.
  fileExisted = !text.empty();
  if (!text.empty()) {
    if (auto record = Record::FromJson(text)) return record;
    damaged = true;
    // This has to come before the restore below. Write turns the current file into the backup, so
    // a damaged file still in place would replace the good copy.
    damagedAside = BackedUpFile::MoveAside(file);
  }
  const std::string what = damaged ? path + " is not a valid record (kept as " +
                                         (damagedAside ? damagedAside->filename().string() : "it was") + ")"
                                   : path + " is missing";
  const auto backup = BackedUpFile::Read(backupFile);
  if (!backup || backup->empty()) {
    if (damaged) Log::Error("{}; there is no backup, a new record is used", what);
    return std::nullopt;
  }
  // Set before the backup is parsed: even a damaged one shows that a record was there, so
  // ReadUserInfo does not report a first start.
  fileExisted = true;
  if (auto record = Record::FromJson(*backup)) {
    Log::Warn("{}; the backup is used", what);
    // The result is not checked, since the record is already in hand whether or not the file could
    // be restored.
    BackedUpFile::Write(file, *backup);
    return record;
  }
  const auto backupAside = BackedUpFile::MoveAside(backupFile);
  Log::Error("{}; the backup is not valid either (kept as {}), a new record is used", what,
             backupAside ? backupAside->filename().string() : backupFile.filename().string());
  return std::nullopt;
}

UserInfo FileManager::ReadUserInfo(bool& isFirst) {
  bool existed = false;
  auto record = ReadRecord<UserInfo>(kUserInfoPath, existed);
  isFirst = !existed;
  UserInfo userInfo = record.value_or(UserInfo());
  // Only a stored record is repaired; a new one keeps its defaults.
  if (record) userInfo.Repair();
  return userInfo;
}

bool FileManager::WriteUserInfo(UserInfo& userInfo) {
  // Counted before the text is made, so the saved record carries the new number. The count stays
  // raised when the write fails.
  ++userInfo.saveCount;
  return WriteFile(userInfo.ToJson(), kUserInfoPath);
}

HardWareInfo FileManager::ReadHardInfo() {
  bool existed = false;
  return ReadRecord<HardWareInfo>(kHardWareInfoPath, existed).value_or(HardWareInfo());
}

bool FileManager::WriteHardInfo(const HardWareInfo& hardInfo) {
  return WriteFile(hardInfo.ToJson(), kHardWareInfoPath);
}

std::string FileManager::ReadUUID() {
  const std::string text = ReadFile(kUUIDPath);
  // Empty text passes through without a second warning. Text that is no identifier is dropped, so
  // the caller sees the same empty result in both cases.
  if (text.empty() || UUID::IsDeviceIdentifier(text)) return text;
  Log::Warn("{} does not hold a device identifier; a new one will be made", kUUIDPath);
  return {};
}

bool FileManager::WriteUUID(const std::string& uuid) { return WriteFile(uuid, kUUIDPath); }

std::string FileManager::ReadTextTable() {
  if (!_resources) {
    Log::Error("FileManager: no resource reader for the text table");
    return {};
  }
  return _resources(TextData::kResourcePath);
}

// The table is read and parsed again on each call; nothing is cached here.
std::vector<std::string> FileManager::ReadText(int languageCode) {
  return TextData::FromJson(ReadTextTable()).GetLanguage(languageCode);
}

std::vector<std::string> FileManager::ReadText(const std::string& language) {
  return TextData::FromJson(ReadTextTable()).GetLanguage(language);
}

std::optional<CarPathList> FileManager::ReadCarPathInfo(int stageNum) {
  if (!_resources) {
    Log::Error("FileManager: no resource reader for the car-path info");
    return std::nullopt;
  }
  const std::string path = CarPathList::ResourcePath(stageNum);
  const std::string text = _resources(path);
  // An empty answer means there is no such resource, so it is not handed to the parser.
  if (text.empty()) return std::nullopt;
  return CarPathList::Parse(text, path);
}

bool FileManager::WriteCarPathInfo(const CarPathList& pathList, int stageNum) {
  return WriteFile(pathList.ToJson(), CarPathList::FilePath(stageNum));
}

bool FileManager::WriteRecordCar(const std::string& recordJson, int index) {
  const std::string prefix = "/Json/recordData/" + std::to_string(index) + "_";
  // Takes the first number whose file reads as empty, which keeps earlier recordings: with
  // 3_0.json and 3_1.json filled, index 3 goes to 3_2.json. The warning ReadFile logs for the free
  // number is expected. Without a data directory the first probe is already empty and WriteFile
  // returns false, so the loop still ends.
  for (int n = 0;; ++n) {
    const std::string path = prefix + std::to_string(n) + ".json";
    if (ReadFile(path).empty()) return WriteFile(recordJson, path);
  }
}

}  // namespace holm
