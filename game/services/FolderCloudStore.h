#pragma once
// The cloud store as a folder, by default in the data directory; the player may point the setting
// "cloud.folder" at a directory a sync program shares between machines. The object of a user is
// "user/<id>/userInfo.json" under it; its version is a hash of its bytes.
#include <filesystem>
#include <string>

#include "game/services/ICloudStore.h"

namespace holm {

class FolderCloudStore : public ICloudStore {
 public:
  explicit FolderCloudStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

  void Read(const std::string& userId, Done done) override;
  void Write(const std::string& userId, const std::string& text, const std::string& ifVersion, Done done) override;

  static std::string VersionOf(const std::string& bytes);
  std::filesystem::path ObjectPath(const std::string& userId) const;

 private:
  CloudResult ReadNow(const std::string& userId) const;

  std::filesystem::path _folder;
};

}  // namespace holm
