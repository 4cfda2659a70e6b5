#pragma once
// An event that belongs to one class rather than to the named-event bus (the once-a-second ticks).
// Every listener has an owner object and is dropped once that object is destroyed, so a countdown
// display that is gone is never called; RemoveListener takes one off earlier. Listeners run in the
// order they were added; one added while the event runs is first called the next time, and one removed
// meanwhile is not called. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace idlefort {

class StaticEvent {
public:
  using Id = uint64_t;

  Id AddListener(const engine::GameObject& owner, std::function<void()> action) {
    listeners_.push_back({++lastId_, std::move(action), engine::Ref<const engine::GameObject>(&owner)});
    return lastId_;
  }
  void RemoveListener(Id id) {
    for (Listener& l : listeners_) {
      if (l.id == id) l.action = nullptr;
    }
  }
  void Invoke() {
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      // Copied: a listener may add listeners (growing the list) or remove itself while it runs.
      if (!listeners_[i].action || !listeners_[i].owner) continue;
      const std::function<void()> action = listeners_[i].action;
      action();
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.action || !l.owner; });
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (const Listener& l : listeners_) n += (l.action && l.owner) ? 1 : 0;
    return n;
  }

private:
  struct Listener {
    Id id;
    std::function<void()> action;
    engine::Ref<const engine::GameObject> owner;
  };
  std::vector<Listener> listeners_;
  Id lastId_ = 0;
};

}  // namespace idlefort
