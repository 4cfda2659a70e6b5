#pragma once
// World-space shapes of the trigger world and the overlap tests between them. A collider becomes one
// shape (circle, box) or one shape per segment (edge ring) at every step; the tests below are all the
// narrow phase there is. Touching counts as overlapping.
//
// A shape may carry the displacement `sweep` it made during the step (end pose = the stored pose,
// start pose = pose − sweep). Overlap() then also reports pairs that met somewhere along the way, so
// a fast shape cannot pass through a thin one between two steps.
#include "engine/core/Math.h"

namespace engine {

struct Aabb2D {
  Vec2 min, max;
  bool Overlaps(const Aabb2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Aabb2D Union(const Aabb2D& o) const;
  Aabb2D Shifted(Vec2 d) const { return {min + d, max + d}; }
  Vec2 Size() const { return max - min; }
};

enum class ShapeKind : unsigned char { Circle, Box, Segment };

struct Shape2D {
  ShapeKind kind = ShapeKind::Circle;
  // Circle: centre `a`, radius `radius`.
  // Box: centre `a`, unit x-axis `axis` (y-axis = its left perpendicular), half extents `half`.
  // Segment: from `a` to `b`.
  Vec2 a, b;
  Vec2 axis{1, 0};
  Vec2 half;
  float radius = 0;
  Vec2 sweep;  // displacement during the step that ended in this pose

  static Shape2D Circle(Vec2 centre, float r);
  static Shape2D Box(Vec2 centre, Vec2 halfExtents, float angleRadians = 0);
  static Shape2D BoxWithAxis(Vec2 centre, Vec2 halfExtents, Vec2 unitAxis);
  static Shape2D Segment(Vec2 from, Vec2 to);

  // Bounds of the end pose, and of the whole motion when `swept`.
  Aabb2D Bounds(bool swept) const;
  // The shape moved by d (pose only; the sweep is kept).
  Shape2D Moved(Vec2 d) const;
  // A point inside or on the shape (segments contain no point).
  bool Contains(Vec2 p) const;
  // The smallest extent across the shape (for sampling motion); 0 for a segment.
  float Thickness() const;
};

// True when the two shapes touch at their end poses, or met during their motions (see the file
// comment). Symmetric.
bool Overlap(const Shape2D& a, const Shape2D& b);
// End poses only.
bool OverlapStatic(const Shape2D& a, const Shape2D& b);
// Whether the shapes met along their motions (start to end pose), whatever they do at the end.
bool OverlapDuringMotion(const Shape2D& a, const Shape2D& b);

// Squared distance from p to the segment [a, b].
float PointSegmentDistanceSq(Vec2 p, Vec2 a, Vec2 b);
// Squared distance between segments [a, b] and [c, d] (0 when they cross).
float SegmentSegmentDistanceSq(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace engine
