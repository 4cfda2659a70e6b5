#include "lobby/WallClock.h"

#include "core/KSHelper.h"
#include "engine/core/Runtime.h"

namespace idlefort {

int64_t WallClock::Now() {
  engine::Runtime* rt = engine::Runtime::Current();
  if (rt) {
    const State& s = rt->Service<State>();
    if (s.source) return s.source();
  }
  return KSHelper::UnixNow();
}

void WallClock::Set(std::function<int64_t()> source) { engine::Runtime::Get().Service<State>().source = std::move(source); }

}  // namespace idlefort
