/*
 * Passes progress reports to listeners for as long as their owner objects live. Tell picks the
 * current instance and calls Report, which runs the listeners with a live owner and then drops the
 * other entries.
 */
#include "game/PlayProgress.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/GameManager.h"

namespace idlefort {

PlayProgress& PlayProgress::Current() {
  if (GameManager* gm = GameManager::Instance()) return gm->Slot<PlayProgress>();
  if (engine::Runtime* rt = engine::Runtime::Current()) return rt->Service<PlayProgress>();
  // No runtime at all: reports go nowhere (the instance is emptied before each use).
  static PlayProgress silent;
  silent.listeners_.clear();
  return silent;
}

void PlayProgress::Tell(Progress what, int amount, int zone) { Current().Report({what, amount, zone}); }

void PlayProgress::Report(const ProgressReport& report) {
  // Taken before the loop: with 3 listeners, one added during the report lands at index 3 and is
  // not called this time.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!listeners_[i].owner) continue;
    const Listener listener = listeners_[i].listener;  // copied: a listener may add listeners
    listener(report);
  }
  std::erase_if(listeners_, [](const Entry& e) { return !e.owner; });
}

void PlayProgress::Listen(const engine::GameObject& owner, Listener listener) {
  listeners_.push_back({std::move(listener), engine::Ref<const engine::GameObject>(&owner)});
}

size_t PlayProgress::ListenerCount() const {
  // Entries of destroyed owners stay in the list until the next Report, so the plain size could be
  // too high.
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return bool(e.owner); }));
}

}  // namespace idlefort
