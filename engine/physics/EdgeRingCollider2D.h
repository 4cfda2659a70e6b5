#pragma once
// A closed chain of segments (the last point joins the first): a boundary, such as the frame around
// the battlefield that recycles shots which left it. Only the line itself touches: a shape wholly
// inside or outside the ring reports nothing, one that crosses it begins a contact. Points are in the
// object's own units, relative to the offset. Fewer than two points make no segment.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeRingCollider2D final : public Cloneable<EdgeRingCollider2D, Collider2D> {
public:
  EdgeRingCollider2D() : Cloneable(ColliderKind::EdgeRing) {}

  std::span<const Vec2> points() const { return points_; }
  void SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    ShapeChanged();
  }
  // A rectangle of full width w and height h centred on the offset.
  void SetRectangle(float w, float h);
  // A regular polygon of `segments` sides (at least 3) through points at `radius` from the offset.
  void SetCircle(float radius, int segments = 32);
  // Number of segments: the points' count when closed (3+ points), 1 for two points, 0 otherwise.
  int SegmentCount() const;

private:
  std::vector<Vec2> points_;
};

}  // namespace engine
