#pragma once
// Spins its object about the screen axis at a steady speed on game time (it stops while the game is
// paused and follows the battle speed).
#include "engine/core/Component.h"

namespace idlefort {

class ContinuousRotation : public engine::Cloneable<ContinuousRotation> {
public:
  float rotationSpeed = 90;  // degrees per game second, counter-clockwise; designer-set

  void Update() override;
};

}  // namespace idlefort
