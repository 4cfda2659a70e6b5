/*
 * Connects coroutines to the scheduler. Each wait takes the scheduler and entry from the awaiting
 * routine's promise and queues the handle there for a later resume. A sub-routine inherits both,
 * so a whole chain shares one entry, and parent and child pass control by returning handles.
 */
#include "engine/core/Routine.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A finished sub-routine continues its parent; a finished root returns to the scheduler.
  if (h.promise().continuation) return h.promise().continuation;
  // Makes the scheduler's resume call return; it then finds the root done and frees the entry.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  LogError("routine: unhandled exception; aborting");
  std::abort();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  // Must be set before the child runs, because its first wait reads them.
  child.scheduler = parent.promise().scheduler;
  child.entry = parent.promise().entry;
  child.continuation = parent;
  return h_;
}

// Freeing an entry raises its generation, so an old handle reads as not running even after reuse.
bool RoutineHandle::Running() const { return scheduler_ && scheduler_->Running(index_, gen_); }

void RoutineHandle::Stop() {
  if (scheduler_) scheduler_->Stop(index_, gen_);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->SuspendGame(h.promise().entry, h, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->SuspendReal(h.promise().entry, h, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->SuspendNextFrame(h.promise().entry, h);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->SuspendEndOfFrame(h.promise().entry, h);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  // The predicate was already false once in await_ready; the scheduler now owns it.
  h.promise().scheduler->SuspendUntil(h.promise().entry, h, std::move(predicate));
}

}  // namespace engine
