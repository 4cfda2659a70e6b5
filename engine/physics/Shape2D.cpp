/*
 * Tests circles, oriented boxes and segments against each other, at rest and along their motion. A
 * shape is stored at the pose where its motion ended, and sweep is the displacement that led
 * there, so its start pose is the shape moved by -sweep. Overlap tries the end poses first, then
 * OverlapDuringMotion, which gives one shape the whole relative motion and holds the other still.
 * Shapes that just touch count as overlapping.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// A point in the box's own frame (x along its axis).
Vec2 ToBoxLocal(const Shape2D& box, Vec2 p) {
  const Vec2 d = p - box.a;
  // Plain dot products give true distances only because axis has unit length.
  return {Vec2::Dot(d, box.axis), Vec2::Dot(d, Perp(box.axis))};
}

// Half-width of the box's shadow on a unit axis.
float BoxRadiusOn(const Shape2D& box, Vec2 axis) {
  return box.half.x * std::fabs(Vec2::Dot(box.axis, axis)) + box.half.y * std::fabs(Vec2::Dot(Perp(box.axis), axis));
}

// Clamping the centre to the box gives the box's nearest point. With half (2, 1), r = 1 and a
// local centre of (3, 1), that point is (2, 1), at distance 1, so they touch.
bool CircleBox(Vec2 c, float r, const Shape2D& box) {
  const Vec2 p = ToBoxLocal(box, c);
  const Vec2 q{Clamp(p.x, -box.half.x, box.half.x), Clamp(p.y, -box.half.y, box.half.y)};
  return (p - q).SqrLength() <= r * r;
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
  const Vec2 d = b.a - a.a;
  // Separating axis test: two boxes are apart exactly when their shadows are apart on one of their
  // edge normals, and opposite edges share a normal, so two per box are enough.
  const Vec2 axes[4] = {a.axis, Perp(a.axis), b.axis, Perp(b.axis)};
  for (Vec2 n : axes) {
    if (std::fabs(Vec2::Dot(d, n)) > BoxRadiusOn(a, n) + BoxRadiusOn(b, n)) return false;
  }
  return true;
}

bool BoxSegment(const Shape2D& box, Vec2 s0, Vec2 s1) {
  const Vec2 axes[2] = {box.axis, Perp(box.axis)};
  for (Vec2 n : axes) {
    const float c = Vec2::Dot(box.a, n);
    const float r = BoxRadiusOn(box, n);
    const float p0 = Vec2::Dot(s0, n), p1 = Vec2::Dot(s1, n);
    if (std::max(p0, p1) < c - r || std::min(p0, p1) > c + r) return false;
  }
  const Vec2 dir = s1 - s0;
  // The third axis is the segment's own normal. A segment of zero length has none, and for a point
  // the two box axes already decide.
  if (dir.SqrLength() > 0) {
    const Vec2 n = Perp(dir).Normalized();
    if (std::fabs(Vec2::Dot(box.a - s0, n)) > BoxRadiusOn(box, n)) return false;
  }
  return true;
}

// Whether the segment [p0, p1] meets the axis-aligned rectangle [lo, hi] (slab clipping).
bool SegmentHitsRect(Vec2 p0, Vec2 p1, Vec2 lo, Vec2 hi) {
  float t0 = 0, t1 = 1;
  const Vec2 d = p1 - p0;
  const float start[2] = {p0.x, p0.y}, delta[2] = {d.x, d.y}, mins[2] = {lo.x, lo.y}, maxs[2] = {hi.x, hi.y};
  for (int i = 0; i < 2; ++i) {
    // Parallel to this slab: dividing by delta would fail, and the start alone tells whether the
    // segment lies inside.
    if (delta[i] == 0) {
      if (start[i] < mins[i] || start[i] > maxs[i]) return false;
      continue;
    }
    float ta = (mins[i] - start[i]) / delta[i], tb = (maxs[i] - start[i]) / delta[i];
    // Motion towards the negative side enters at the maximum, so the two times are put in order.
    // From (-2, 0) to (2, 0) against x in [-1, 1], the segment is inside from 0.25 to 0.75.
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

// A circle of radius r whose centre moves from p0 to p1, against a shape at rest.
bool SweptCircle(Vec2 p0, Vec2 p1, float r, const Shape2D& s) {
  switch (s.kind) {
    case ShapeKind::Circle: {
      // Growing the resting circle by r reduces the moving one to a point travelling along a
      // segment.
      const float R = r + s.radius;
      return PointSegmentDistanceSq(s.a, p0, p1) <= R * R;
    }
    case ShapeKind::Segment:
      return SegmentSegmentDistanceSq(p0, p1, s.a, s.b) <= r * r;
    case ShapeKind::Box: {
      // The box grown by r is a rounded rectangle: two crossed rectangles and four corner circles.
      const Vec2 q0 = ToBoxLocal(s, p0), q1 = ToBoxLocal(s, p1);
      const Vec2 h = s.half;
      if (SegmentHitsRect(q0, q1, {-h.x - r, -h.y}, {h.x + r, h.y})) return true;
      if (SegmentHitsRect(q0, q1, {-h.x, -h.y - r}, {h.x, h.y + r})) return true;
      const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
      for (Vec2 c : corners) {
        if (PointSegmentDistanceSq(c, q0, q1) <= r * r) return true;
      }
      return false;
    }
  }
  return false;
}

}  // namespace

Aabb2D Aabb2D::Union(const Aabb2D& o) const {
  return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
}

Shape2D Shape2D::Circle(Vec2 centre, float r) {
  Shape2D s;
  s.kind = ShapeKind::Circle;
  s.a = centre;
  s.radius = r;
  return s;
}

Shape2D Shape2D::Box(Vec2 centre, Vec2 halfExtents, float angleRadians) {
  return BoxWithAxis(centre, halfExtents, {std::cos(angleRadians), std::sin(angleRadians)});
}

Shape2D Shape2D::BoxWithAxis(Vec2 centre, Vec2 halfExtents, Vec2 unitAxis) {
  Shape2D s;
  s.kind = ShapeKind::Box;
  s.a = centre;
  // The clamp in CircleBox and the shadow widths need half extents that are not negative.
  s.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
  s.axis = unitAxis;
  return s;
}

Shape2D Shape2D::Segment(Vec2 from, Vec2 to) {
  Shape2D s;
  s.kind = ShapeKind::Segment;
  s.a = from;
  s.b = to;
  return s;
}

Aabb2D Shape2D::Bounds(bool swept) const {
  Aabb2D box;
  switch (kind) {
    case ShapeKind::Circle:
      box = {{a.x - radius, a.y - radius}, {a.x + radius, a.y + radius}};
      break;
    case ShapeKind::Box: {
      // Each half extent adds its share along the world axis. Half (2, 1) with axis (0, 1) gives
      // ex = 1 and ey = 2.
      const float ex = std::fabs(axis.x) * half.x + std::fabs(axis.y) * half.y;
      const float ey = std::fabs(axis.y) * half.x + std::fabs(axis.x) * half.y;
      box = {{a.x - ex, a.y - ey}, {a.x + ex, a.y + ey}};
      break;
    }
    case ShapeKind::Segment:
      box = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
      break;
  }
  // The box at the end pose is joined with the one at the start pose, which covers the straight
  // path between them.
  if (swept && (sweep.x != 0 || sweep.y != 0)) box = box.Union(box.Shifted(-sweep));
  return box;
}

Shape2D Shape2D::Moved(Vec2 d) const {
  Shape2D s = *this;
  // Both points move whatever the kind, so a segment keeps its length and direction; sweep is
  // copied unchanged.
  s.a += d;
  s.b += d;
  return s;
}

bool Shape2D::Contains(Vec2 p) const {
  switch (kind) {
    case ShapeKind::Circle:
      return (p - a).SqrLength() <= radius * radius;
    case ShapeKind::Box: {
      const Vec2 q = ToBoxLocal(*this, p);
      return std::fabs(q.x) <= half.x && std::fabs(q.y) <= half.y;
    }
    case ShapeKind::Segment:
      return false;
  }
  return false;
}

float Shape2D::Thickness() const {
  switch (kind) {
    case ShapeKind::Circle: return 2 * radius;
    case ShapeKind::Box: return 2 * std::min(half.x, half.y);
    case ShapeKind::Segment: return 0;
  }
  return 0;
}

float PointSegmentDistanceSq(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.SqrLength();
  // When both ends coincide, t = 0 measures the distance to that point instead of dividing by
  // zero.
  float t = len2 > 0 ? Vec2::Dot(p - a, ab) / len2 : 0;
  t = Clamp01(t);
  return (p - (a + ab * t)).SqrLength();
}

float SegmentSegmentDistanceSq(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float o1 = Cross(b - a, c - a), o2 = Cross(b - a, d - a);
  const float o3 = Cross(d - c, a - c), o4 = Cross(d - c, b - c);
  // Opposite signs on both lines mean a proper crossing. The comparisons are strict, so collinear
  // segments and ends that touch fall through to the endpoint distances, which cover those cases.
  if (((o1 < 0 && o2 > 0) || (o1 > 0 && o2 < 0)) && ((o3 < 0 && o4 > 0) || (o3 > 0 && o4 < 0))) return 0;
  return std::min({PointSegmentDistanceSq(a, c, d), PointSegmentDistanceSq(b, c, d), PointSegmentDistanceSq(c, a, b),
                   PointSegmentDistanceSq(d, a, b)});
}

bool OverlapStatic(const Shape2D& a, const Shape2D& b) {
  // The case numbers depend on the order Circle, Box, Segment in ShapeKind: box against segment is
  // 1 * 3 + 2 = 5. Reordering the enum would send pairs to the wrong test.
  const auto pair = [](ShapeKind x, ShapeKind y) { return static_cast<int>(x) * 3 + static_cast<int>(y); };
  switch (pair(a.kind, b.kind)) {
    case 0: {  // circle, circle
      const float r = a.radius + b.radius;
      return (a.a - b.a).SqrLength() <= r * r;
    }
    case 1: return CircleBox(a.a, a.radius, b);
    case 2: return PointSegmentDistanceSq(a.a, b.a, b.b) <= a.radius * a.radius;
    case 3: return CircleBox(b.a, b.radius, a);
    case 4: return BoxBox(a, b);
    case 5: return BoxSegment(a, b.a, b.b);
    case 6: return PointSegmentDistanceSq(b.a, a.a, a.b) <= b.radius * b.radius;
    case 7: return BoxSegment(b, a.a, a.b);
    case 8: return SegmentSegmentDistanceSq(a.a, a.b, b.a, b.b) <= 0;
  }
  return false;
}

bool Overlap(const Shape2D& a, const Shape2D& b) { return OverlapStatic(a, b) || OverlapDuringMotion(a, b); }

bool OverlapDuringMotion(const Shape2D& a, const Shape2D& b) {
  const Vec2 rel = a.sweep - b.sweep;  // a's motion as seen from b
  // Shapes moving together keep their relative pose, so the end pose test has already given the
  // answer.
  if (rel.x == 0 && rel.y == 0) return false;
  // With sweeps of (3, 0) for a and (1, 0) for b, rel is (2, 0): a travels 2 units to its end pose
  // while b rests at its own.
  if (a.kind == ShapeKind::Circle) return SweptCircle(a.a - rel, a.a, a.radius, b);
  // Seen from a, b moves by -rel, so it starts at b.a + rel.
  if (b.kind == ShapeKind::Circle) return SweptCircle(b.a + rel, b.a, b.radius, a);
  // Boxes and segments: test poses along the motion, no further apart than half the thinner shape.
  constexpr int kMaxSamples = 16;
  const float thin = std::min(a.Thickness(), b.Thickness());
  const float len = rel.Length();
  // A relative motion of 2 with a thinner side of 0.5 gives 2 / 0.25 = 8 steps. A segment has no
  // thickness to divide by, so it takes the full 16.
  int n = thin > 0 ? static_cast<int>(std::ceil(len / (0.5f * thin))) : kMaxSamples;
  n = std::clamp(n, 1, kMaxSamples);
  // Runs from the start pose (back = 1) to the end pose (back = 0), both included, so n steps test
  // n + 1 poses.
  for (int i = 0; i <= n; ++i) {
    const float back = 1.0f - static_cast<float>(i) / static_cast<float>(n);
    if (OverlapStatic(a.Moved(rel * -back), b)) return true;
  }
  return false;
}

}  // namespace engine
