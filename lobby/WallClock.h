#pragma once
// The wall clock the lobby's timers read (the offline store, event countdowns, the daily dot), as Unix
// seconds: the outside services' wall clock (a service scenario may set it off or make it jump), or the
// system clock when no services are installed.
//
// A run stepped faster than real time (a play script, a headless run) reads its own elapsed time on
// top: whatever the runtime's real time has run ahead of the system clock since the run's first read is
// added. In a windowed run the runtime's real time never runs ahead, so nothing is added there. A
// test or tool may set another source for the run; the state belongs to the runtime, so a test's fresh
// runtime starts over.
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
    std::optional<double> realStart, systemStart;  // the runtime's real time and the system's at the first read
    double lead = 0;  // the most the run has got ahead of the system clock; never shrinks, so Now() never goes back
  };
};

}  // namespace idlefort
