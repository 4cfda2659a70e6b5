#pragma once
// The main loop's queue of callbacks: how answers of outside services (and anything else that finishes
// away from the frame) reach game code. Outside services answer later and often from threads of their
// own; game code must only ever see those answers on the main loop, at one known point of the frame,
// and never inside the call that asked.
//
// Rules:
// - Post may be called from any thread. PostAfter and RunDue belong to the main thread.
// - A task runs in a later frame than the one it was posted in, never in the call that posted it nor in
//   the same frame (the runtime runs the queue once per frame, after the modules' BeforeUpdate and
//   before Update; see engine/core/Runtime.h).
// - PostAfter waits real seconds (the clock's unscaled time), so the global time scale does not stretch
//   it: outside services do not slow down when the game does.
// - Due tasks run in order of their due time (the frame's real time when posted, plus the delay), then
//   in the order they were posted. Tasks posted while the
//   queue runs wait for a later frame.
// - A task that throws is logged and the others still run.
// - Tasks still pending when the runtime goes away are dropped, never run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class MainLoopQueue {
public:
  using Task = std::function<void()>;

  // Runs `task` in the next frame. Any thread.
  void Post(Task task);
  // Runs `task` in the first frame whose real time is at least `realSeconds` after now (and not before
  // the next frame). Main thread.
  void PostAfter(double realSeconds, Task task);

  // Called by the runtime: at the start of a frame (after the clock advanced), then once to run what is
  // due.
  void BeginFrame(uint64_t frame, double realTime);
  void RunDue();

  size_t Pending() const;
  double now() const { return now_; }  // real seconds at the current frame
  void Clear();

private:
  struct Item {
    uint64_t postedFrame;
    double due;
    uint64_t order;
    Task task;
  };
  mutable std::mutex mutex_;
  std::vector<Item> items_;
  uint64_t nextOrder_ = 0;
  std::atomic<uint64_t> frame_{0};
  double now_ = 0;
};

}  // namespace engine
