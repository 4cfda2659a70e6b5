/*
 * Keeps a process-wide call count and the last requested length, both of which last until
 * ResetCounters sets them back to zero.
 */
#include "engine/core/Vibration.h"

namespace engine::Vibration {
namespace {
int gCalls = 0;
int64_t gLast = 0;
}  // namespace

void Vibrate(int64_t milliseconds) {
  ++gCalls;
  gLast = milliseconds;
}
int CallCount() { return gCalls; }
int64_t LastMilliseconds() { return gLast; }
void ResetCounters() {
  gCalls = 0;
  gLast = 0;
}

}  // namespace engine::Vibration
