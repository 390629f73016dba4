/*
 * Keeps one file for each user and guards it with a version check. Read and Write both go through
 * ReadNow, which derives the version from the bytes on disk, so Write can compare the file as it
 * is now with the one its caller last saw. Both run done before they return.
 */
#include "game/services/FolderCloudStore.h"

#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "game/services/CloudUserId.h"

namespace holm {

std::string FolderCloudStore::VersionOf(const std::string& bytes) {
  // FNV-1a: enough to tell two copies apart, not a secret.
  uint64_t hash = 1469598103934665603ull;
  // The product wraps modulo 2^64, which is defined for unsigned numbers. With the length added,
  // an empty text gives "1469598103934665603-0".
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return std::to_string(hash) + "-" + std::to_string(bytes.size());
}

std::filesystem::path FolderCloudStore::ObjectPath(const std::string& userId) const {
  // The sanitised id has no dots or slashes and so stays a single folder name. Ids that differ
  // only in case or in dropped characters share one file.
  return _folder / "user" / CloudUserId::Sanitized(userId) / "userInfo.json";
}

CloudResult FolderCloudStore::ReadNow(const std::string& userId) const {
  CloudResult result;
  if (CloudUserId::Sanitized(userId).empty()) {
    // Only the error text is set here; the status keeps its default, which Write passes on as a
    // failure.
    result.error = "no usable user id";
    return result;
  }
  const std::filesystem::path file = ObjectPath(userId);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    result.status = CloudResult::Status::NOT_FOUND;
    return result;
  }
  if (std::filesystem::file_size(file, error) > kMaxObjectBytes || error) {
    result.error = "the cloud copy is larger than " + std::to_string(kMaxObjectBytes) + " bytes";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    result.error = "the cloud copy could not be read";
    return result;
  }
  result.status = CloudResult::Status::OK;
  result.text = text.str();
  result.version = VersionOf(result.text);
  return result;
}

void FolderCloudStore::Read(const std::string& userId, Done done) { done(ReadNow(userId)); }

void FolderCloudStore::Write(const std::string& userId, const std::string& text, const std::string& ifVersion,
                             Done done) {
  const CloudResult current = ReadNow(userId);
  if (current.status != CloudResult::Status::OK && current.status != CloudResult::Status::NOT_FOUND)
    return done(current);
  // A caller that found no file hands back the empty version, which matches as long as there is
  // still none. If another machine has made the file since, its version is not empty and the write
  // is refused.
  if (current.version != ifVersion) {
    done({CloudResult::Status::CONFLICT, "", current.version, "the cloud copy changed since it was read"});
    return;
  }
  const std::filesystem::path file = ObjectPath(userId);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!AtomicFile::Write(file, text)) {
    done({CloudResult::Status::FAILED, "", "", "the cloud copy could not be written"});
    return;
  }
  done({CloudResult::Status::OK, "", VersionOf(text), ""});
}

}  // namespace holm
