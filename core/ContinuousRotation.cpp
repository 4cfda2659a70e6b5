#include "core/ContinuousRotation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace idlefort {

void ContinuousRotation::Update() {
  engine::Vec3 e = transform().localEulerAngles();
  // Kept within one turn so a spinner left running for hours does not lose precision.
  e.z = std::fmod(e.z + rotationSpeed * static_cast<float>(runtime().clock().deltaTime()), 360.0f);
  transform().SetLocalEulerAngles(e);
}

}  // namespace idlefort
