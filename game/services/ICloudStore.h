#pragma once
// Where the cloud copy of the player record lives: one object per cloud user. Each answer carries
// the object's version, and a write names the version it replaces, so that two devices cannot
// silently overwrite each other.
#include <functional>
#include <string>

namespace holm {

struct CloudResult {
  enum class Status { OK, NOT_FOUND, CONFLICT, FAILED };
  Status status = Status::FAILED;
  std::string text;
  // Opaque; empty for an object that does not exist.
  std::string version;
  std::string error;
};

class ICloudStore {
 public:
  using Done = std::function<void(const CloudResult&)>;
  static constexpr size_t kMaxObjectBytes = 1u << 20;

  virtual ~ICloudStore() = default;
  // `done` runs on the main loop, now or later.
  virtual void Read(const std::string& userId, Done done) = 0;
  // Replaces the object when it is still at `ifVersion` (empty: when there is none yet); CONFLICT otherwise.
  virtual void Write(const std::string& userId, const std::string& text, const std::string& ifVersion, Done done) = 0;
};

}  // namespace holm
