#pragma once
// Designer numbers of the tower skills. Seconds are game seconds unless named real: game seconds follow
// the battle speed; a duration "of real seconds" is converted at the moment of use by the speed then
// chosen (SkillTower::RealToGame).
#include <array>

namespace idlefort {

struct SkillConst {
  // The button: shown once the selected tower has this many stars; the cool-down of each tower, in real
  // seconds (the counter starts full, so the button is ready at the battle's first real-time tick).
  static constexpr int kStarsForSkill = 2;
  static constexpr std::array<int, 11> kTimeSkill{60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
  // The cast's transition: the battle nearly frozen for about one real second.
  static constexpr double kTransitionScale = 1e-8;
  static constexpr double kTransitionRealSeconds = 1;

  // Shared: a random direction shorter than this counts as none; the edge distance E = S × kEdgeShare +
  // kEdgeMargin lies just beyond the visible area.
  static constexpr float kMinDirection = 0.00001f;
  static constexpr float kEdgeShare = 0.5f, kEdgeMargin = 0.5f;
  static constexpr float kSkillBulletDamage = 50000;

  // Meteors (SkillTowerBasic): start above the screen within ±kMeteorSpread of the centre's x; land at
  // U(R/3, 2R/3); one real second of flight; crater after kCraterDelay, gone kCraterSeconds later.
  static constexpr int kMeteors = 6;
  static constexpr float kMeteorSpread = 3;
  static constexpr double kGapMin = 0.1, kGapMax = 0.2;  // between meteors and between flasks
  static constexpr double kFlightRealSeconds = 1;
  static constexpr double kCraterDelay = 0.2, kCraterSeconds = 2;

  // Turrets (SkillTowerBrain): at these angles, d = Attack_Range × S / kTurretDistanceDivisor; they last
  // kTurretTicks game-time ticks; each shoots every kTurretFireRate s for kTurretDamage, within kTurretReach.
  static constexpr std::array<int, 4> kTurretAngles{90, 270, 180, 0};
  static constexpr float kTurretDistanceDivisor = 50 * 2.175f;
  static constexpr int kTurretTicks = 30;
  static constexpr float kTurretFireRate = 1, kTurretDamage = 1000, kTurretReach = 0.7f;

  // Blades (SkillTowerCrystal): start at ±kBladeStart, end at ±(S × 0.5 + kBladeEndMargin).
  static constexpr float kBladeStart = 0.2f, kBladeEndMargin = 1;
  static constexpr float kBladeAnimatorSpeed = 1;
  static constexpr double kBladeSeconds = 1.2;

  // Arrows (SkillTowerCupid): kArrows every 360 / kArrows degrees.
  static constexpr int kArrows = 18;

  // Gun (SkillTowerKestrune): kVolleys volleys from kGunPoints points, kVolleyGap apart.
  static constexpr int kVolleys = 3;
  static constexpr int kGunPoints = 5;
  static constexpr double kVolleyGap = 0.2;

  // Gold (SkillTowerGold): ×2 below kGoldX2Below of U(0, 100), ×3 below kGoldX3Below, else ×4.
  static constexpr float kGoldX2Below = 60, kGoldX3Below = 90;
  static constexpr double kGoldSeconds = 30;

  // Immortality (SkillTowerHealth), real seconds.
  static constexpr double kImmortalRealSeconds = 5;

  // Flasks (SkillTowerPoison): land at U(2R/3, R); hop kFlaskHeight over kFlaskSeconds; burst kept
  // kBurstSeconds.
  static constexpr int kFlasks = 6;
  static constexpr float kFlaskHeight = 1.5f;
  static constexpr double kFlaskSeconds = 1, kBurstSeconds = 2;

  // Freeze (SkillTowerSnow).
  static constexpr double kSnowSeconds = 5;

  // Shot speed (SkillTowerSpeed): the interval between shots × kSpeedFactor.
  static constexpr float kSpeedFactor = 0.8f;
  static constexpr double kSpeedSeconds = 30;
};

}  // namespace idlefort
