/*
 * Feeds two independent counters with unscaled and scaled frame time, each raising its own event
 * from the current runtime's shared pair.
 */
#include "core/Tick.h"

#include "engine/core/Runtime.h"

namespace idlefort {
namespace {

struct TickEvents {
  StaticEvent realTime;
  StaticEvent gameTime;
};

TickEvents& Events() { return engine::Runtime::Get().Service<TickEvents>(); }

}  // namespace

StaticEvent& Tick::TICK_UPDATE_TIME() { return Events().realTime; }
StaticEvent& Tick::TICK_UPDATE_TIME_SCALE() { return Events().gameTime; }

void Tick::Update() {
  const engine::Clock& clock = runtime().clock();
  // The excess over 1 is dropped, not carried: with 0.4 s frames the counter reads 1.2 after
  // three, and the fourth raises one tick.
  if (cooldown > 1) {
    cooldown = 0;
    TICK_UPDATE_TIME().Invoke();
  } else {
    cooldown += static_cast<float>(clock.unscaledDeltaTime());
  }
  if (cooldownTimeScale > 1) {
    cooldownTimeScale = 0;
    TICK_UPDATE_TIME_SCALE().Invoke();
  } else {
    cooldownTimeScale += static_cast<float>(clock.deltaTime());
  }
}

}  // namespace idlefort
