#pragma once
// The device's vibrator. Desktop builds have none: a call is counted (tests read the count) and does
// nothing else. Callers check the player's "Vibrate" setting first; a failure is never reported.
#include <cstdint>

namespace engine::Vibration {

void Vibrate(int64_t milliseconds);
// Calls made so far and the length of the last one (for tests).
int CallCount();
int64_t LastMilliseconds();
void ResetCounters();

}  // namespace engine::Vibration
