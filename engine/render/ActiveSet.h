#pragma once
// The enabled components of one kind, kept by the components themselves (OnEnable / OnDisable /
// destructor), so the renderer never scans the whole world.
#include <unordered_map>
#include <vector>

namespace holm {

template <typename T>
class ActiveSet {
 public:
  static void Add(T* item) {
    auto& s = State();
    if (s.index.count(item)) return;
    s.index[item] = s.items.size();
    s.items.push_back(item);
  }
  static void Remove(T* item) {
    auto& s = State();
    auto it = s.index.find(item);
    if (it == s.index.end()) return;
    const size_t slot = it->second;
    s.index.erase(it);
    T* last = s.items.back();
    s.items.pop_back();
    if (last != item) {
      s.items[slot] = last;
      s.index[last] = slot;
    }
  }
  // Unordered; callers sort what needs an order.
  static const std::vector<T*>& All() { return State().items; }

 private:
  struct Data {
    std::vector<T*> items;
    std::unordered_map<T*, size_t> index;
  };
  static Data& State() {
    static Data data;
    return data;
  }
};

}  // namespace holm
