#pragma once
// The wall clock the lobby's timers read (the offline store, event countdowns, the daily dot), as Unix
// seconds.
//
// It is the system clock, except that a session stepped faster than real time (a play script, a
// headless run) reads its own elapsed time: the clock never reads earlier than the system time at the
// run's first read plus the runtime's real seconds since then. In a windowed session the runtime's real
// time never runs ahead of the system clock, so there it is the system clock exactly. A test or tool
// may set another source for the run; the state belongs to the runtime, so a test's fresh runtime starts
// over.
#include <cstdint>
#include <functional>
#include <optional>

namespace idlefort {

class WallClock {
public:
  static int64_t Now();
  // A source of Unix seconds for this run; an empty one restores the default.
  static void Set(std::function<int64_t()> source);

  struct State {
    std::function<int64_t()> source;
    std::optional<double> origin;  // system seconds at the first read, less the runtime's real time then
  };
};

}  // namespace idlefort
