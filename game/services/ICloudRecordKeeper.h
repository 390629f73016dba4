#pragma once
// The player record as the cloud copy step sees it; the progress side hands one in, since the
// record is its to read and to replace.
#include <optional>
#include <string>

namespace holm {

class ICloudRecordKeeper {
 public:
  virtual ~ICloudRecordKeeper() = default;
  // The local record's JSON text.
  virtual std::string LocalRecord() = 0;
  // Above 0 when `a` holds more progress than `b`, below 0 when less, 0 when as much; nullopt when
  // either is not a record.
  virtual std::optional<int> CompareProgress(const std::string& a, const std::string& b) = 0;
  // Replaces the local record by `cloudText`, the old one kept aside; false when it is not a record
  // or could not be written.
  virtual bool Restore(const std::string& cloudText) = 0;
  // Whether this device has read the cloud copy once.
  virtual bool CloudRead() = 0;
  virtual void SetCloudRead() = 0;
};

}  // namespace holm
