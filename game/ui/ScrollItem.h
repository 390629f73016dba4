#pragma once
// One entry's object in a momentum list. The list hands it an entry index; -1 means it shows
// nothing (new or back in the pool). It keeps its content while it keeps its index.
#include "engine/scene/GameObject.h"

namespace holm {

class ScrollItem : public Behaviour {
 public:
  static constexpr int kNoIndex = -1;

  // Stores the index and refreshes when it changes.
  virtual void SetData(int index);
  int GetIndex() const { return _index; }
  virtual void Refresh() {}

 protected:
  int _index = kNoIndex;
};

}  // namespace holm
