#include "lobby/WallClock.h"

#include <algorithm>
#include <cmath>

#include "core/KSHelper.h"
#include "engine/core/Runtime.h"

namespace idlefort {

int64_t WallClock::Now() {
  const int64_t system = KSHelper::UnixNow();
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) return system;
  State& s = rt->Service<State>();
  if (s.source) return s.source();
  const double real = rt->clock().realTime();
  if (!s.origin) s.origin = static_cast<double>(system) - real;
  return std::max(system, static_cast<int64_t>(std::floor(*s.origin + real)));
}

void WallClock::Set(std::function<int64_t()> source) { engine::Runtime::Get().Service<State>().source = std::move(source); }

}  // namespace idlefort
