#pragma once
// A list of listeners a widget calls (a button's onClick, a toggle's onValueChanged). Listeners
// may add or remove listeners while being called; changes apply from the next Invoke.
#include <functional>
#include <utility>
#include <vector>

namespace holm::ui {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // An id for RemoveListener.
  int AddListener(Listener listener) {
    _listeners.push_back({++_nextId, std::move(listener)});
    return _nextId;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  int listenerCount() const { return static_cast<int>(_listeners.size()); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot)
      if (entry.listener) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _nextId = 0;
};

}  // namespace holm::ui
