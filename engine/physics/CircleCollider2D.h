#pragma once
// A circle trigger shape. The world radius is `radius` times the larger of the object's world x and y
// scales. The radius may change at any time (a bomb's blast grows its area and shrinks it again); the
// next step sees the new size, so objects it grows into get a begin contact then.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
public:
  CircleCollider2D() : Cloneable(ColliderKind::Circle) {}
  explicit CircleCollider2D(float r) : Cloneable(ColliderKind::Circle), radius_(r < 0 ? 0 : r) {}

  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r < 0 ? 0 : r;
    ShapeChanged();
  }

private:
  float radius_ = 0.5f;
};

}  // namespace engine
