/*
 * Passes a behaviour's enabled switch on to the runtime and tracks its routines so they can be
 * stopped together. The runtime hears of a switch only while the object is active in the
 * hierarchy; otherwise just the flag changes.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Runtime& Component::runtime() const { return owner_->runtime(); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!gameObject().activeInHierarchy()) return;
  if (on) {
    runtime().ShowBehaviour(*this);
  } else {
    runtime().HideBehaviour(*this, false);  // disabling alone keeps the routines running
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    LogWarning("StartRoutine: '" + gameObject().name() + "' is hidden; the routine does not start");
    return {};
  }
  if (routines_.size() >= pruneAt_) {  // drop finished handles; amortised over the starts
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineHandle& h) { return !h.Running(); }),
                    routines_.end());
    // The limit doubles from what survives: 6 running handles give 12, while 3 give the minimum of
    // 8.
    pruneAt_ = std::max<size_t>(8, routines_.size() * 2);
  }
  RoutineHandle h = runtime().routines().Start(std::move(routine));
  if (h.Running()) routines_.push_back(h);
  return h;
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
  handle = {};
}

void Behaviour::StopAllRoutines() {
  std::vector<RoutineHandle> list;
  // The list is taken out first, so a routine started or stopped while these stop cannot disturb
  // the loop.
  list.swap(routines_);
  for (RoutineHandle& h : list) h.Stop();
}

}  // namespace engine
