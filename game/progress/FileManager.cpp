/*
 * Loads and stores the game's records, tables and recorded drives under one data directory, and
 * gets bundled texts through a resource reader. New content goes through Store, which keeps the
 * old content as a backup if its kind accepts it. The player and hardware records are read by
 * ReadRecord, which falls back on ReadBackup and lets it put a good backup in the file's place.
 * The device identifier and plain files are read without that fallback. The directory must be set
 * before any file is used, and the reader before any bundled text is asked for.
 */
#include "game/progress/FileManager.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/MetaInfo.h"
#include "game/data/TextData.h"
#include "game/progress/Saturating.h"
#include "game/progress/UUID.h"

namespace holm {

namespace fs = std::filesystem;

namespace {

// Wraps the parser as a plain function so that it fits the isValid pointer of a Kind. Each save
// therefore parses the old file once before replacing it.
template <typename Record>
bool IsRecord(std::string_view text) {
  return Record::FromJson(text).has_value();
}

// Plain files have no form that could be checked here, so only an empty one is judged not worth a
// backup.
bool HasContent(std::string_view text) { return !text.empty(); }

bool IsIdentifier(std::string_view text) { return UUID::IsDeviceIdentifier(std::string(text)); }

// These limits and checks judge the old content that is about to become the backup. The new text
// is not checked against them, so callers must pass a valid one.
constexpr BackedUpFile::Kind kAnyFile{AtomicFile::kTableLimit, HasContent};
constexpr BackedUpFile::Kind kUserInfoFile{AtomicFile::kRecordLimit, IsRecord<UserInfo>};
constexpr BackedUpFile::Kind kHardWareInfoFile{AtomicFile::kRecordLimit, IsRecord<HardWareInfo>};
constexpr BackedUpFile::Kind kUUIDFile{AtomicFile::kRecordLimit, IsIdentifier};

std::string KeptAs(const std::optional<fs::path>& aside) {
  return aside ? "kept as " + aside->filename().string() : "it could not be moved aside";
}

}  // namespace

FileManager::FileManager(fs::path dataDirectory, TextResourceReader resources)
    : _dataDirectory(std::move(dataDirectory)), _resources(std::move(resources)) {}

void FileManager::SetDataDirectory(fs::path dataDirectory) { _dataDirectory = std::move(dataDirectory); }

const fs::path& FileManager::GetDataDirectory() const { return _dataDirectory; }

void FileManager::SetResourceReader(TextResourceReader resources) { _resources = std::move(resources); }

// Joined as strings on purpose: the paths begin with a slash, and operator/ would treat them as
// absolute and drop the directory.
fs::path FileManager::FullPath(const std::string& path) const { return fs::path(_dataDirectory.string() + path); }

AtomicFile::Contents FileManager::ReadContents(const std::string& path, size_t maxBytes) {
  // Without a data directory the paths would point at the file system's root.
  if (_dataDirectory.empty()) {
    Log::Error("The file could not be read: no data directory is set");
    return {};
  }
  AtomicFile::Contents contents = AtomicFile::Read(FullPath(path), maxBytes);
  if (contents.read()) return contents;
  Log::Warn("The file could not be read: {}", contents.problem);
  // The Json folder is made as a side effect of a failed read, such as the first one on a new
  // device. The contents are still returned, so that ReadRecord can tell a missing file from an
  // unreadable one.
  std::error_code ec;
  fs::create_directories(FullPath("/Json"), ec);
  return contents;
}

std::string FileManager::ReadFile(const std::string& path) { return ReadContents(path, AtomicFile::kTableLimit).text; }

bool FileManager::WriteFile(const std::string& text, const std::string& path) { return Store(text, path, kAnyFile); }

bool FileManager::Store(const std::string& text, const std::string& path, const BackedUpFile::Kind& kind) {
  if (_dataDirectory.empty()) {
    Log::Error("The file could not be written: no data directory is set");
    return false;
  }
  std::string error;
  if (BackedUpFile::Write(FullPath(path), text, kind, &error)) return true;
  Log::Error("The file could not be written: {}", error);
  return false;
}

void FileManager::DeleteFile(const std::string& path) {
  if (_dataDirectory.empty()) return;
  std::error_code ec;
  fs::remove(FullPath(path), ec);
  // Otherwise the next read would bring the deleted record back from its backup.
  fs::remove(BackedUpFile::BackupPath(FullPath(path)), ec);
}

// The record in `path`; when that file is missing or not a valid record, its backup. Whatever was
// found in the file's place is moved aside (never deleted), so that nothing overwrites it.
template <typename Record>
std::optional<Record> FileManager::ReadRecord(const std::string& path, bool& fileExisted) {
  fileExisted = false;
  if (_dataDirectory.empty()) return std::nullopt;
  const AtomicFile::Contents main = ReadContents(path, AtomicFile::kRecordLimit);
  // A damaged file counts as existing too, so its owner is not taken for a new player.
  fileExisted = main.exists();
  std::string problem = main.problem;
  if (main.read()) {
    if (auto record = Record::FromJson(main.text, &problem)) return record;
  }
  // Nothing lies in the file's place, so the backup may be put there.
  if (!main.exists()) return ReadBackup<Record>(path, path + " is missing", true, fileExisted);
  const std::optional<fs::path> aside = AtomicFile::MoveAside(FullPath(path));
  const std::string what = path + " is not a valid record (" + problem + "; " + KeptAs(aside) + ")";
  // If the damaged file could not be moved, its place is still taken, and restoring would
  // overwrite what is to be kept. The backup is then used in memory only.
  return ReadBackup<Record>(path, what, aside.has_value(), fileExisted);
}

// The backup of `path` when it is a valid record; it is put back in the file's place at once (when
// that place is free) so that a restart before the next write still finds it.
template <typename Record>
std::optional<Record> FileManager::ReadBackup(const std::string& path, const std::string& what, bool mayRestore,
                                              bool& fileExisted) {
  const fs::path backupFile = BackedUpFile::BackupPath(FullPath(path));
  const AtomicFile::Contents backup = AtomicFile::Read(backupFile, AtomicFile::kRecordLimit);
  // A backup alone is also proof of an earlier record: with the file missing and the backup
  // present, ReadUserInfo reports isFirst as false.
  fileExisted = fileExisted || backup.exists();
  if (!backup.exists()) {
    if (fileExisted)
      Log::Error("{}; there is no backup, a new record is used", what);
    else
      Log::Info("{}: there is no record yet, a new record is used", path);
    return std::nullopt;
  }
  std::string problem = backup.problem;
  if (backup.read()) {
    if (auto record = Record::FromJson(backup.text, &problem)) {
      Log::Warn("{}; the backup is used", what);
      // A failed restore is only logged; the record read from the backup is returned all the same.
      if (mayRestore) Restore(path, backup.text);
      return record;
    }
  }
  // The bad backup is moved aside as well, which keeps its bytes and frees the name for the next
  // backup.
  const std::optional<fs::path> aside = AtomicFile::MoveAside(backupFile);
  Log::Error("{}; the backup is not valid either ({}; {}), a new record is used", what, problem, KeptAs(aside));
  return std::nullopt;
}

// The backup's bytes go back as they are; the backup itself is not touched.
void FileManager::Restore(const std::string& path, const std::string& text) {
  std::string error;
  // Written without the backup step of Store, because this text already is the backup.
  if (!AtomicFile::Write(FullPath(path), text, &error))
    Log::Error("{}: the backup could not be put back: {}", path, error);
}

UserInfo FileManager::ReadUserInfo(bool& isFirst) {
  bool existed = false;
  auto record = ReadRecord<UserInfo>(kUserInfoPath, existed);
  // First means that neither the file nor a backup was found, or that no data directory is set. If
  // both exist but are damaged, the player gets a new record while isFirst stays false.
  isFirst = !existed;
  UserInfo userInfo = record.value_or(UserInfo());
  if (record) userInfo.Repair();
  return userInfo;
}

bool FileManager::WriteUserInfo(UserInfo& userInfo) {
  // Raised before ToJson so that the stored text carries the new count. The caller's record is
  // changed directly and keeps the higher count even if the write fails.
  userInfo.saveCount = Saturating::Add(userInfo.saveCount, 1);
  return Store(userInfo.ToJson(), kUserInfoPath, kUserInfoFile);
}

HardWareInfo FileManager::ReadHardInfo() {
  bool existed = false;
  return ReadRecord<HardWareInfo>(kHardWareInfoPath, existed).value_or(HardWareInfo());
}

bool FileManager::WriteHardInfo(const HardWareInfo& hardInfo) {
  return Store(hardInfo.ToJson(), kHardWareInfoPath, kHardWareInfoFile);
}

// An empty result tells the caller that there is no usable identifier. An invalid file is left in
// place here; the next WriteUUID moves it aside, because IsIdentifier refuses it as a backup.
std::string FileManager::ReadUUID() {
  const std::string text = ReadContents(kUUIDPath, AtomicFile::kRecordLimit).text;
  if (text.empty() || UUID::IsDeviceIdentifier(text)) return text;
  Log::Warn("{} does not hold a device identifier; a new one will be made", kUUIDPath);
  return {};
}

bool FileManager::WriteUUID(const std::string& uuid) { return Store(uuid, kUUIDPath, kUUIDFile); }

std::string FileManager::ReadTextTable() {
  if (!_resources) {
    Log::Error("FileManager: no resource reader for the text table");
    return {};
  }
  return _resources(TextData::kResourcePath);
}

// The whole table is fetched and parsed again on each call, so a caller that needs the texts often
// should hold on to the result.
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
  if (text.empty()) return std::nullopt;
  return CarPathList::Parse(text, path);
}

// Goes to the data directory as a plain file, whereas ReadCarPathInfo asks the resource reader.
bool FileManager::WriteCarPathInfo(const CarPathList& pathList, int stageNum) {
  return WriteFile(pathList.ToJson(), CarPathList::FilePath(stageNum));
}

RecordCar FileManager::ReadRecordCar(int index) {
  constexpr int kVariants = 3;
  // With debugRecord set the variant is fixed instead of random, so repeated calls ask for the
  // same drive.
  const int variant = MetaInfo::debugRecord ? MetaInfo::multiGhostIndex : Random::Global().Range(0, kVariants);
  const std::string path = "Json/recordData/" + std::to_string(index) + "_" + std::to_string(variant);
  const std::string text = _resources ? _resources(path) : std::string();
  // An empty RecordCar stands for a missing drive and for an undecodable one; only the second is
  // logged.
  if (text.empty()) return RecordCar();
  std::optional<RecordCar> record = RecordCar::Decode(text);
  if (!record) {
    Log::Warn("FileManager: {} is not a recorded drive", path);
    return RecordCar();
  }
  return std::move(*record);
}

bool FileManager::WriteRecordCar(RecordCar recordCar, int index) {
  // The length is set from the positions before encoding, so the two agree in the stored text. The
  // record came by value, so the caller's copy is not changed.
  recordCar.length = static_cast<int>(recordCar.listPosition.size());
  return WriteRecordCar(recordCar.Encode(true), index);
}

bool FileManager::WriteRecordCar(const std::string& recordJson, int index) {
  const std::string prefix = "/Json/recordData/" + std::to_string(index) + "_";
  // Takes the first number whose file gives no text: if 4_0.json and 4_1.json hold drives, the
  // next one for index 4 becomes 4_2.json. Without a data directory the first read is empty and
  // WriteFile returns false, so the loop still ends.
  for (int n = 0;; ++n) {
    const std::string path = prefix + std::to_string(n) + ".json";
    if (ReadFile(path).empty()) return WriteFile(recordJson, path);
  }
}

}  // namespace holm
