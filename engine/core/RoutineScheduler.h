#pragma once
// Owns every running routine of a runtime and wakes them from time-ordered queues.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine and runs it at once up to its first wait. Its owner (the behaviour that started
  // it) keeps the handle and stops it when its object is hidden or destroyed.
  RoutineHandle Start(Routine routine);
  void Stop(uint32_t index, uint32_t gen);
  bool Running(uint32_t index, uint32_t gen) const;
  // Stops every routine (runtime shutdown).
  void Clear();

  // Frame driving: the clock values of the frame being run.
  void BeginFrame(uint64_t frame, double gameTime, double realTime);
  // Resumes the routines whose waits are over (next frame, game-time, real-time, predicates).
  void RunDue();
  // Resumes the routines waiting for the end of this frame.
  void RunEndOfFrame();

  size_t RunningCount() const { return live_; }

  // Called by the awaitables.
  void SuspendGame(uint32_t entry, std::coroutine_handle<> leaf, double seconds);
  void SuspendReal(uint32_t entry, std::coroutine_handle<> leaf, double seconds);
  void SuspendNextFrame(uint32_t entry, std::coroutine_handle<> leaf);
  void SuspendEndOfFrame(uint32_t entry, std::coroutine_handle<> leaf);
  void SuspendUntil(uint32_t entry, std::coroutine_handle<> leaf, std::function<bool()> predicate);

private:
  struct Entry {
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    uint32_t gen = 1;
    uint64_t suspendFrame = 0;
    bool inUse = false;
    bool running = false;
    bool killed = false;
  };
  struct Timed {
    double due;
    uint64_t seq;  // ties wake in suspension order
    uint32_t index;
    uint32_t gen;
    bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct Waiting {
    uint32_t index;
    uint32_t gen;
  };
  struct Predicate {
    uint32_t index;
    uint32_t gen;
    std::function<bool()> predicate;
  };
  using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;

  uint32_t Allocate();
  void Free(uint32_t index);
  void Resume(uint32_t index);
  bool Current(uint32_t index, uint32_t gen) const {
    return index < entries_.size() && entries_[index].inUse && entries_[index].gen == gen && !entries_[index].killed;
  }
  void Mark(uint32_t entry, std::coroutine_handle<> leaf);
  void DrainTimed(TimedQueue& queue, double now, std::vector<Waiting>& due);

  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  TimedQueue game_, real_;
  std::vector<Waiting> nextFrame_, endOfFrame_, due_;
  std::vector<Predicate> predicates_;
  uint64_t seq_ = 0;
  uint64_t frame_ = 0;
  double gameTime_ = 0, realTime_ = 0;
  size_t live_ = 0;
};

}  // namespace engine
