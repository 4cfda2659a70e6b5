#pragma once
// Designer numbers of the battle controller and the fortress (waves, firing, defence), in one block.
// Seconds are game seconds: they follow the battle speed.
#include <array>
#include <cstddef>

namespace idlefort {

struct BattleConst {
  // Waves. A zone has kWaveRows rows; waves below that use their own row, later ones repeat the rows
  // from kRepeatFromRow to the last, and their enemies' multiplier grows from the last row's by
  // kCycleIncrease per wave past it.
  static constexpr int kWaveRows = 50;
  static constexpr int kLastRow = kWaveRows - 1;
  static constexpr int kRepeatFromRow = 20;
  static constexpr float kCycleIncrease = 2;
  static constexpr double kWaveStartSeconds = 5;  // before every wave's first spawn but the battle's first
  // A boss wave's boss is one of these enemy kinds of the zone, with equal chance.
  static constexpr std::array<size_t, 2> kBossKinds{4, 5};
  // Enemies appear this far outside the visible half-width, in a direction drawn uniformly; a drawn
  // direction shorter than kMinDirection counts as none.
  static constexpr float kSpawnMargin = 0.5f;
  static constexpr float kMinDirection = 0.00001f;
  // The tutorial's wave notice: when the first zone's record reaches this many waves started.
  static constexpr int kNoticeBestWave = 4;
  static constexpr int kNoticeZone = 0;

  // Kill bonuses: the gold bonus on every kGoldKills-th kill, the lab's brains on every kBrainKills-th.
  static constexpr int kGoldKills = 100;
  static constexpr int kBrainKills = 50;

  // Firing.
  static constexpr double kDoubleShotSeconds = 0.1;  // between the two shots of a double shot
  static constexpr float kFarTargetShare = 0.5f;     // beyond this share of the firing radius a target is far
  // Volleys due in one frame are all fired, so the rate holds at any frame length and speed; beyond
  // this many a frame the rest are dropped (a rate no table reaches: 16 × 60 volleys a real second).
  static constexpr int kMaxVolleysPerFrame = 16;
  static constexpr float kShieldRingInset = 0.1f;  // the outer ring (maxShield) sits this far inside the range
  static constexpr float kMinShieldRing = 0.05f;
  static constexpr int kShieldRingSegments = 48;
  // The visible width that weapons built without a battle use.
  static constexpr float kDefaultFieldWidth = 10;

  // Arming: the passive weapons and the shield follow a stat rebuild after this long.
  static constexpr double kArmSeconds = 0.5;

  // The fortress.
  static constexpr float kFullMargin = 1;            // within this of the maximum counts as full
  static constexpr float kRegenerationPoint = 1;     // health added per regeneration step
  static constexpr int kStrikeVibrationMs = 500;
  static constexpr int kToxicTicks = 10;             // a poison bite: this many ticks of an equal share
  static constexpr double kToxicTickSeconds = 1;
  static constexpr double kAttackAnimSeconds = 0.3;  // the attack animation restarts at most this often
  static constexpr int kMaxStar = 3;                 // stars beyond the art count as this
};

}  // namespace idlefort
