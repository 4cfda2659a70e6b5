#pragma once
// A widget's event (a click, a value change): listeners run in the order they were added. Invoke runs
// the listeners present when it starts, so a listener may add or remove listeners (or destroy the
// widget's object) safely. Listeners are copied with the widget when its object is copied; a listener
// that captured objects of the original's tree still points at those.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener f) {
    listeners_.push_back({++lastId_, std::move(f)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (e.f) e.f(args...);
    }
  }

private:
  struct Entry {
    int id;
    Listener f;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
