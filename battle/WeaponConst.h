#pragma once
// Designer numbers of the shots and the passive weapons (world units, seconds, degrees), in one block.
// Distances around the fortress come from the unmodified Attack_Range stat and the battlefield's
// visible width `size`: size × Attack_Range / kRangeToDiameter is the firing circle's diameter, and
// each weapon rests on a ring of that diameter divided by its own divisor.
namespace idlefort {

struct WeaponConst {
  static constexpr float kMinDirection = 0.00001f;  // a shot closer than this to its target gets no push

  static constexpr float kRangeToDiameter = 50;
  static constexpr float kRangeToRadius = 100;      // size × Attack_Range / this: the firing radius
  static constexpr float kBombRing = 4.5f;
  static constexpr float kPoisonBombRing = 3.5f;    // poison bombs lie farther out
  static constexpr float kFrozenBombRing = 6;       // frozen bombs lie closest
  static constexpr float kTrapRing = 2.5f;

  // Bombs.
  static constexpr float kAngleDraw = 360;          // resting angle drawn in [0, this), used as radians
  static constexpr double kPlaceSeconds = 1;        // the move to the resting point
  static constexpr float kAreaUnitsPerWidth = 90;   // a bomb's `area` is in ninetieths of the width
  static constexpr double kBlastSeconds = 0.3;
  static constexpr float kFrozenBlastFactor = 2;    // a frozen blast's trigger radius × this

  // Traps: placement angles in degrees, in trap order (below, above, left, right, the diagonals), and
  // the sprite's alpha divided by kTrapDim while recharging (multiplied when armed again, at most 1).
  static constexpr float kTrapAngles[8] = {270, 90, 180, 0, 315, 135, 45, 225};
  static constexpr float kTrapDim = 4;

  // Satellites.
  static constexpr float kSatelliteMinRadius = 0.125f;   // share of the width
  static constexpr float kSatelliteRadiusMargin = 0.1f;  // inside the firing radius
  static constexpr float kSatelliteMinSpeed = 1.8f, kSatelliteMaxSpeed = 2.0f;  // radians per second
  static constexpr int kSatelliteChangeMin = 60, kSatelliteChangeMax = 90;   // whole seconds, max excluded
  static constexpr double kSatelliteRadiusSeconds = 2;   // the animation to a new radius
  static constexpr double kDronePlaceSeconds = 1;        // the drone's move out to its orbit

  // Floating texts.
  static constexpr float kTextJumpHeight = 1.5f;
  static constexpr double kTextJumpSeconds = 1;
};

}  // namespace idlefort
