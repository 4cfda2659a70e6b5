/*
 * Generates the ring's points for common outlines and counts its segments.
 */
#include "engine/physics/EdgeRingCollider2D.h"

#include <cmath>

namespace engine {

void EdgeRingCollider2D::SetRectangle(float w, float h) {
  // Signs are dropped: (-4, 2) gives corners at x ±2, y ±1.
  const float x = std::fabs(w) / 2, y = std::fabs(h) / 2;
  points_ = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
  ShapeChanged();
}

void EdgeRingCollider2D::SetCircle(float radius, int segments) {
  if (segments < 3) segments = 3;
  points_.clear();
  points_.reserve(static_cast<size_t>(segments));
  constexpr double kTwoPi = 6.283185307179586;
  for (int i = 0; i < segments; ++i) {
    // Four segments give 0, 90, 180 and 270 degrees; the start is not repeated, since the ring
    // closes itself.
    const double a = kTwoPi * i / segments;
    points_.push_back({static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
  }
  ShapeChanged();
}

int EdgeRingCollider2D::SegmentCount() const {
  const size_t n = points_.size();
  if (n < 2) return 0;
  // Closing a two-point chain would count the same line twice.
  return n == 2 ? 1 : static_cast<int>(n);
}

}  // namespace engine
