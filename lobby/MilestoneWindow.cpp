#include "lobby/MilestoneWindow.h"

#include <algorithm>

namespace idlefort {

MilestoneWindow MilestoneWindow::For(int bestWave, const std::function<bool(int wave)>& pending) {
  const int best = std::max(bestWave, 0);
  int b = best;
  for (int w = 1; w <= best; ++w) {
    if (pending && pending(w)) {
      b = w;
      break;
    }
  }
  MilestoneWindow window;
  window.end = std::max(kMarkers, (b + kMarkers - 1) / kMarkers * kMarkers);
  window.played = best >= window.end;
  for (int i = 0; i < kMarkers; ++i) window.waves[static_cast<size_t>(i)] = window.end - (kMarkers - 1) + i;
  return window;
}

}  // namespace idlefort
