#include "engine/core/RoutineScheduler.h"

#include <utility>

namespace engine {
namespace {
// Game time is a running double sum of scaled frame deltas, so a wait measured against it carries the
// rounding of that sum. A wait ends when less than this fraction of it remains; without the slack a wait
// of 1e-8 s at a time scale of 1e-8 could take one frame more than the 60 it should.
constexpr double kRelativeSlack = 1e-4;
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

uint32_t RoutineScheduler::Allocate() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[index];
  e.inUse = true;
  e.running = false;
  e.killed = false;
  ++live_;
  return index;
}

void RoutineScheduler::Free(uint32_t index) {
  Entry& e = entries_[index];
  Routine::Handle root = e.root;
  e.root = nullptr;
  e.leaf = nullptr;
  e.inUse = false;
  e.killed = false;
  ++e.gen;
  free_.push_back(index);
  --live_;
  // Destroying the frame runs destructors of its locals, which may start or stop other routines: the
  // entry is already released, so that is safe.
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
  if (!routine.Valid()) return {};
  const uint32_t index = Allocate();
  Routine::Handle root = routine.Release();
  root.promise().scheduler = this;
  root.promise().entry = index;
  Entry& e = entries_[index];
  e.root = root;
  e.leaf = root;
  e.suspendFrame = frame_;
  const uint32_t gen = e.gen;
  Resume(index);
  return RoutineHandle(this, index, gen);
}

void RoutineScheduler::Resume(uint32_t index) {
  std::coroutine_handle<> leaf = std::exchange(entries_[index].leaf, nullptr);
  entries_[index].running = true;
  if (leaf) leaf.resume();
  // The vector may have grown while the routine ran (it can start others): index again.
  Entry& e = entries_[index];
  e.running = false;
  if (e.killed || (e.root && e.root.done())) Free(index);
}

bool RoutineScheduler::Running(uint32_t index, uint32_t gen) const { return Current(index, gen); }

void RoutineScheduler::Stop(uint32_t index, uint32_t gen) {
  if (!Current(index, gen)) return;
  if (entries_[index].running) {
    entries_[index].killed = true;  // freed when it suspends
    return;
  }
  Free(index);
}

void RoutineScheduler::Clear() {
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].inUse && !entries_[i].running) Free(i);
  }
  game_ = {};
  real_ = {};
  nextFrame_.clear();
  endOfFrame_.clear();
  predicates_.clear();
}

void RoutineScheduler::BeginFrame(uint64_t frame, double gameTime, double realTime) {
  frame_ = frame;
  gameTime_ = gameTime;
  realTime_ = realTime;
}

void RoutineScheduler::Mark(uint32_t entry, std::coroutine_handle<> leaf) {
  Entry& e = entries_[entry];
  e.leaf = leaf;
  e.suspendFrame = frame_;
}

void RoutineScheduler::SuspendGame(uint32_t entry, std::coroutine_handle<> leaf, double seconds) {
  Mark(entry, leaf);
  if (seconds < 0) seconds = 0;
  game_.push({gameTime_ + seconds * (1.0 - kRelativeSlack), seq_++, entry, entries_[entry].gen});
}

void RoutineScheduler::SuspendReal(uint32_t entry, std::coroutine_handle<> leaf, double seconds) {
  Mark(entry, leaf);
  if (seconds < 0) seconds = 0;
  real_.push({realTime_ + seconds * (1.0 - kRelativeSlack), seq_++, entry, entries_[entry].gen});
}

void RoutineScheduler::SuspendNextFrame(uint32_t entry, std::coroutine_handle<> leaf) {
  Mark(entry, leaf);
  nextFrame_.push_back({entry, entries_[entry].gen});
}

void RoutineScheduler::SuspendEndOfFrame(uint32_t entry, std::coroutine_handle<> leaf) {
  Mark(entry, leaf);
  endOfFrame_.push_back({entry, entries_[entry].gen});
}

void RoutineScheduler::SuspendUntil(uint32_t entry, std::coroutine_handle<> leaf, std::function<bool()> predicate) {
  Mark(entry, leaf);
  predicates_.push_back({entry, entries_[entry].gen, std::move(predicate)});
}

void RoutineScheduler::DrainTimed(TimedQueue& queue, double now, std::vector<Waiting>& due) {
  std::vector<Timed> deferred;
  while (!queue.empty() && queue.top().due <= now) {
    Timed t = queue.top();
    queue.pop();
    if (!Current(t.index, t.gen)) continue;  // stopped meanwhile
    if (entries_[t.index].suspendFrame >= frame_) {
      deferred.push_back(t);  // suspended in this very frame: at most one resume per frame
      continue;
    }
    due.push_back({t.index, t.gen});
  }
  for (const Timed& t : deferred) queue.push(t);
}

void RoutineScheduler::RunDue() {
  due_.clear();
  {
    size_t keep = 0;
    for (const Waiting& w : nextFrame_) {
      if (!Current(w.index, w.gen)) continue;
      if (entries_[w.index].suspendFrame < frame_) due_.push_back(w);
      else nextFrame_[keep++] = w;
    }
    nextFrame_.resize(keep);
  }
  DrainTimed(game_, gameTime_, due_);
  DrainTimed(real_, realTime_, due_);
  if (!predicates_.empty()) {
    size_t keep = 0;
    for (size_t i = 0; i < predicates_.size(); ++i) {
      Predicate& p = predicates_[i];
      if (!Current(p.index, p.gen)) continue;
      if (entries_[p.index].suspendFrame < frame_ && p.predicate()) {
        due_.push_back({p.index, p.gen});
      } else {
        if (keep != i) predicates_[keep] = std::move(p);
        ++keep;
      }
    }
    predicates_.resize(keep);
  }
  // Resuming may start or stop routines; each is checked again just before it runs.
  std::vector<Waiting> due;
  due.swap(due_);
  for (const Waiting& w : due) {
    if (Current(w.index, w.gen) && entries_[w.index].leaf) Resume(w.index);
  }
  due.clear();
  due_.swap(due);
}

void RoutineScheduler::RunEndOfFrame() {
  if (endOfFrame_.empty()) return;
  std::vector<Waiting> due;
  due.swap(endOfFrame_);
  for (const Waiting& w : due) {
    if (Current(w.index, w.gen) && entries_[w.index].leaf) Resume(w.index);
  }
}

}  // namespace engine
