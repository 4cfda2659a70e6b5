#include "lobby/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/Reachability.h"

namespace idlefort {

namespace {
double SystemNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t WallClock::Now() {
  const double system = SystemNow();
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) return static_cast<int64_t>(std::floor(system));
  State& s = rt->Service<State>();
  if (s.source) return s.source();
  double base = system;
  if (engine::services::OutsideServices::Installed(*rt)) {
    if (const engine::services::IWallClock* clock = engine::services::OutsideServices::Of(*rt).clock) base = clock->UtcNow();
  }
  const double real = rt->clock().realTime();
  if (!s.realStart) {
    s.realStart = real;
    s.systemStart = system;
  }
  // A frame that took longer than its step (a busy machine) would otherwise pull the clock back by the
  // lost time: the lead only grows.
  s.lead = std::max(s.lead, (real - *s.realStart) - (system - *s.systemStart));
  return static_cast<int64_t>(std::floor(base + s.lead));
}

void WallClock::Set(std::function<int64_t()> source) { engine::Runtime::Get().Service<State>().source = std::move(source); }

}  // namespace idlefort
