#pragma once
// The numbers of the offline store: how much it holds, how fast it fills and what it pays. Pure
// functions, no state: the store itself is one stored time (the moment it is full, "timeRewardOffline"),
// kept by RewardOffline.
//
// Capacity: 4 hours, 4 more with the regular ticket pack, 8 more with the VIP pack (16 with both).
// Gold interval (seconds per gold) by the first zone's best wave w: 1.89 − 0.12 × (w / 10), integer
// division, for w below 60, 1.29 from 60 on, never below 0.21; then divided by 1.1 with the regular
// pack, 1.15 with the VIP pack, 1.25 with both. Amounts after e seconds: a chest per 1800 s, a crystal
// per 1440 s, a poison per 480 s, a gold per interval, each rounded down.
#include <cstdint>

namespace idlefort {

struct OfflineStore {
  static constexpr int64_t kBaseSeconds = 14400;        // 4 h without a pack
  static constexpr int64_t kRegularPackSeconds = 14400; // + 4 h with the regular pack
  static constexpr int64_t kVipPackSeconds = 28800;     // + 8 h with the VIP pack
  static constexpr int kChestSeconds = 1800;
  static constexpr float kCrystalSeconds = 1440;        // timeInteralCrystal
  static constexpr int kPoisonSeconds = 480;
  static constexpr float kGoldIntervalStart = 1.89f, kGoldIntervalStep = 0.12f, kGoldIntervalLate = 1.29f;
  static constexpr float kGoldIntervalFloor = 0.21f;
  static constexpr int kLateWave = 60;
  static constexpr float kRegularPackSpeed = 1.1f, kVipPackSpeed = 1.15f, kBothPacksSpeed = 1.25f;
  static constexpr int kMostGoldUnpaid = 2;  // a store holding this much gold or less pays nothing

  struct Packs {
    bool regular = false;
    bool vip = false;
  };
  struct Amounts {
    int gold = 0, crystal = 0, poison = 0, chest = 0;
    bool operator==(const Amounts&) const = default;
  };

  static int64_t Capacity(Packs packs);
  static float GoldInterval(int bestWave, Packs packs);
  // Seconds the store has filled when it is full at `fullAt` and it is `now`: capacity − (fullAt − now),
  // within [0, capacity]. A clock set back before the store's start reads as empty, a clock moved on
  // by years as full.
  static int64_t Elapsed(int64_t fullAt, int64_t now, int64_t capacity);
  static Amounts AmountsFor(int64_t elapsedSeconds, float goldInterval);
};

}  // namespace idlefort
