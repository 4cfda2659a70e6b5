/*
 * Picks the block of seven waves to show by rounding a wave number up to a multiple of seven.
 */
#include "lobby/MilestoneWindow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace idlefort {

MilestoneWindow MilestoneWindow::For(int bestWave, int lastRewardWave, const std::function<bool(int wave)>& pending) {
  const int best = std::max(bestWave, 0);
  int b = best;
  const int scanTo = std::min(best, lastRewardWave);
  for (int w = 1; w <= scanTo; ++w) {
    if (pending && pending(w)) {
      b = w;
      break;
    }
  }
  MilestoneWindow window;
  // Rounds up: 8 gives (8 + 6) / 7 * 7 = 14, while 0 stays 0 and is clamped to 7 below. 64 bits
  // keep the addition from overflowing near the int maximum.
  const int64_t end = (static_cast<int64_t>(b) + kMarkers - 1) / kMarkers * kMarkers;
  constexpr int64_t kLastEnd = std::numeric_limits<int>::max() / kMarkers * kMarkers;
  window.end = static_cast<int>(std::clamp<int64_t>(end, kMarkers, kLastEnd));
  window.played = best >= window.end;
  for (int i = 0; i < kMarkers; ++i) window.waves[static_cast<size_t>(i)] = window.end - (kMarkers - 1) + i;
  return window;
}

}  // namespace idlefort
