#pragma once
// Which seven waves a zone card's milestone strip shows, and whether they can be claimed.
//
// With b = the best wave: the first wave w from 1 up to b whose reward is still to be claimed becomes
// b. The window ends at the smallest multiple of 7 that is at least b (7 for b from 0 to 7, 14 for 8 to
// 14, ...) and holds the seven waves up to its end. The whole window is played together, when the best
// wave has reached its end. So an unclaimed early reward keeps its window in view until it is taken,
// and a reward in a later window shows but waits until that window is played through.
#include <array>
#include <functional>

namespace idlefort {

struct MilestoneWindow {
  static constexpr int kMarkers = 7;

  int end = kMarkers;                 // the window's last wave
  bool played = false;                // best wave >= end
  std::array<int, kMarkers> waves{};  // left to right: end - 6 ... end

  // `pending(w)`: wave w has a reward ("gold-chests" other than "0-0") that is not yet claimed; it is
  // asked only for waves up to `lastRewardWave` (no reward lies beyond the table), so a damaged best
  // wave of billions costs nothing. A best wave below 0 reads as 0; window ends stay within int.
  static MilestoneWindow For(int bestWave, int lastRewardWave, const std::function<bool(int wave)>& pending);
};

}  // namespace idlefort
