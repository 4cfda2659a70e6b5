#pragma once
// Designer numbers of the enemies and their variants (world units, seconds, degrees), in one block.
#include <array>

namespace idlefort {

struct EnemyConst {
  // Movement.
  static constexpr float kMinDirection = 0.00001f;  // closer than this to its target: no push at all
  static constexpr float kTurnDegrees = 180;        // about the vertical axis, to face the other way

  // Hits.
  static constexpr double kStrikeSeconds = 1;       // between strikes on the fortress
  static constexpr double kPoisonTickSeconds = 5;   // between ticks of one poison
  static constexpr float kKnockbackSpeed = 0.2f;    // units per second, away from the target
  static constexpr double kKnockbackSeconds = 0.5;
  static constexpr float kBounceRadius = 1.5f;      // around the fortress, where a bounced shot looks
  static constexpr float kSkillDamage = 75000;      // one touch of a tower skill's damage area

  // Kinds of damage number for the HUD.
  static constexpr int kTextOrdinary = 0, kTextCritical = 1, kTextInstantKill = 2;

  // Variants.
  static constexpr float kMergeSideOffset = 0.2f;      // halves appear this far either side of the walk
  static constexpr double kBlastSeconds = 0.2;         // an explosive enemy's blast before it dies
  static constexpr float kBlastRadiusFactor = 2;       // its trigger radius during the blast
  static constexpr float kTeleportSpread = 1;          // radians either way of each jump angle
  static constexpr float kApparateSideOffset = 0.4f;   // the zigzag's middle points off the straight line
  static constexpr float kApparateFade = 4;            // alpha divided by this while moving unseen
  static constexpr float kApparateSpeed = 1;           // units per second along the zigzag
  static constexpr float kApparateArrival = 0.05f;     // this close to a point counts as there
  static constexpr double kApparatePauseSeconds = 1;   // the wait before each later point

  // Health-bar placement by the first letter of a kind's skin (bosses, mid-size, ordinary); any other
  // letter keeps the template's.
  struct BarPlacement {
    char letter;
    float height, scale;
  };
  static constexpr std::array<BarPlacement, 3> kBarPlacements{
      {{'B', 0.5f, 0.25f}, {'M', 0.3f, 0.25f}, {'E', 0.177f, 0.15f}}};
};

}  // namespace idlefort
