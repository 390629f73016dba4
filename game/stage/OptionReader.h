#pragma once
// Walks an entry's Option values front to back; callers check Has() before they take.
#include <cstddef>
#include <vector>

namespace holm {

class OptionReader {
 public:
  explicit OptionReader(const std::vector<int>& values) : _values(values) {}

  bool Has(size_t count) const { return count <= remaining(); }
  size_t remaining() const { return _values.size() - _next; }
  int Next() { return _values[_next++]; }
  // Stored as value x 10, read back as whole numbers: 59 gives 5.0, -15 gives -1.0.
  float NextTenths() { return static_cast<float>(Next() / 10); }
  bool NextBool() { return Next() == 1; }
  // Leaves nothing for later readers (after a component ran short).
  void SkipRest() { _next = _values.size(); }

 private:
  const std::vector<int>& _values;
  size_t _next = 0;
};

}  // namespace holm
