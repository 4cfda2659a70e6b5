#pragma once
// The wall clock the lobby's timers read (the offline store, event countdowns, the daily dot), as Unix
// seconds. It is the system clock unless a test or tool sets another source for the run; the source
// belongs to the runtime, so a test's fresh runtime reads the system clock again.
#include <cstdint>
#include <functional>

namespace idlefort {

class WallClock {
public:
  static int64_t Now();
  // A source of Unix seconds for this run; an empty one restores the system clock.
  static void Set(std::function<int64_t()> source);

  struct State {
    std::function<int64_t()> source;
  };
};

}  // namespace idlefort
