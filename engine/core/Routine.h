#pragma once
// Timed routines: C++20 coroutines that wait in game seconds, real seconds, frames or until the end of
// the frame, and go on. A routine is started by a behaviour (Behaviour::StartRoutine), which owns it:
// every routine of a behaviour stops when its object is hidden or destroyed.
//
//   engine::Routine Blink() {
//     for (;;) { Flip(); co_await engine::WaitSeconds(0.5); }
//   }
//   StartRoutine(Blink());
//
// Rules the game relies on:
// - Starting runs the routine at once up to its first wait.
// - A routine resumes at most once per frame (a wait of 0 seconds still yields a frame; nothing catches up
//   when a frame was long).
// - Game-time waits follow the global time scale (scale 0 freezes them, 1e-8 stretches them), real-time
//   waits do not. Wake-ups come from queues ordered by time, so a frame costs in proportion to the
//   routines due in it.
// - `co_await OtherRoutine()` runs a sub-routine as part of this one and continues when it ends.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class RoutineScheduler;
class Behaviour;

class [[nodiscard]] Routine {
public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    uint32_t entry = UINT32_MAX;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from another runs it as a sub-routine.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() { Handle h = h_; h_ = nullptr; return h; }
  bool Valid() const { return static_cast<bool>(h_); }

private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// A generation-checked handle to a running routine.
class RoutineHandle {
public:
  RoutineHandle() = default;
  RoutineHandle(RoutineScheduler* s, uint32_t index, uint32_t gen) : scheduler_(s), index_(index), gen_(gen) {}
  // True while the routine has not finished or been stopped.
  bool Running() const;
  // Stops the routine; its frame is destroyed at once (or, if it is the one running now, as soon as it
  // next suspends). A stale handle does nothing.
  void Stop();
  explicit operator bool() const { return Running(); }

private:
  friend class RoutineScheduler;
  RoutineScheduler* scheduler_ = nullptr;
  uint32_t index_ = UINT32_MAX;
  uint32_t gen_ = 0;
};

// --- Awaitables -----------------------------------------------------------------------------------------

// Waits the given game seconds (scaled by the global time scale).
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits the given real seconds (unaffected by the time scale).
struct WaitRealSeconds {
  double seconds;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until this frame has been updated and drawn (or the next frame's end, when already there).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once per frame in the routine phase (from the next frame).
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
