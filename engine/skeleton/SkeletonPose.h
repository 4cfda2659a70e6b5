#pragma once
// The pose a skeleton is drawn in: a displacement of the sprite from its object's position, a turn,
// a scale and an opacity, all relative to the object's own transform.
#include "engine/core/Math.h"

namespace engine {

struct SkeletonPose {
  Vec2 offset;         // world units, added to the object's position
  float angleDeg = 0;  // counter-clockwise, about the sprite's pivot
  Vec2 scale{1, 1};    // multiplies the object's scale
  float alpha = 1;     // multiplies the colour's alpha, in [0, 1]

  // Two motions at once (an upper track over a lower one): offsets and angles add, scales and alphas
  // multiply.
  SkeletonPose Then(const SkeletonPose& o) const {
    return {offset + o.offset, angleDeg + o.angleDeg, {scale.x * o.scale.x, scale.y * o.scale.y}, alpha * o.alpha};
  }
};

}  // namespace engine
