/*
 * Turns pack ownership, best wave and clock times into the offline store's size, fill time and
 * payout. Elapsed needs the result of Capacity, and its own result goes into AmountsFor together
 * with GoldInterval's.
 */
#include "lobby/OfflineStore.h"

#include <algorithm>

namespace idlefort {

int64_t OfflineStore::Capacity(Packs packs) {
  return kBaseSeconds + (packs.regular ? kRegularPackSeconds : 0) + (packs.vip ? kVipPackSeconds : 0);
}

float OfflineStore::GoldInterval(int bestWave, Packs packs) {
  const int wave = std::max(bestWave, 0);
  // Wave 59 gives 1.89 - 0.12 * 5 = 1.29, the same as the late value, so nothing jumps at
  // kLateWave.
  float interval = wave < kLateWave ? kGoldIntervalStart - kGoldIntervalStep * static_cast<float>(wave / 10)
                                    : kGoldIntervalLate;
  interval = std::max(interval, kGoldIntervalFloor);
  // Both packs must be tested first, or the single-pack lines would catch that case.
  if (packs.regular && packs.vip) return interval / kBothPacksSpeed;
  if (packs.vip) return interval / kVipPackSpeed;
  if (packs.regular) return interval / kRegularPackSpeed;
  return interval;
}

int64_t OfflineStore::Elapsed(int64_t fullAt, int64_t now, int64_t capacity) {
  if (now >= fullAt) return capacity;
  int64_t left = 0;  // > 0 here; a difference too large for 64 bits is far beyond any capacity
  if (__builtin_sub_overflow(fullAt, now, &left) || left >= capacity) return 0;
  // With a capacity of 14400 and 1800 seconds left until full, 12600 have been filled.
  return capacity - left;
}

OfflineStore::Amounts OfflineStore::AmountsFor(int64_t elapsedSeconds, float goldInterval) {
  const int64_t e = std::max<int64_t>(elapsedSeconds, 0);
  Amounts a;
  a.chest = static_cast<int>(e / kChestSeconds);
  a.crystal = static_cast<int>(static_cast<float>(e) / kCrystalSeconds);
  a.poison = static_cast<int>(e / kPoisonSeconds);
  a.gold = goldInterval > 0 ? static_cast<int>(static_cast<float>(e) / goldInterval) : 0;
  return a;
}

}  // namespace idlefort
