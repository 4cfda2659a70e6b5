/*
 * Records where the object has been and draws those points as a ribbon of triangles. LateUpdate
 * drops expired points from the front of the deque and adds new ones at the back; DrawWorld only
 * reads them, ageing them against the view's time. With `emitting` off, the old points still
 * expire, so the ribbon shrinks away.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  const double now = runtime().clock().time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  const Vec2 p = transform().position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().position, p) >= minVertexDistance) {
    points_.push_back({p, now});
  } else {
    points_.back().born = now;  // standing still keeps the head fresh without piling up points
  }
}

void TrailRenderer::DrawWorld(Painter& painter, const WorldView& view) const {
  // A `time` of 0 would also divide by zero in the age below.
  if (points_.empty() || time <= 0) return;
  // The ribbon runs from the tail to the object's current position.
  std::vector<Vec2> pts;
  std::vector<float> age;  // 0 at the head, 1 at the end of life
  pts.reserve(points_.size() + 1);
  for (const Point& p : points_) {
    pts.push_back(p.position);
    age.push_back(Clamp01(static_cast<float>((view.time - p.born) / time)));
  }
  const Vec2 head = transform().position().xy();
  // Closes the gap left by the minimum point distance; a head on top of the last point would give
  // a segment without direction.
  if (emitting && Vec2::Distance(pts.back(), head) > 1e-4f) {
    pts.push_back(head);
    age.push_back(0);
  }
  if (pts.size() < 2) return;
  std::vector<Vertex2D> v;
  v.reserve(pts.size() * 2);
  for (size_t i = 0; i < pts.size(); ++i) {
    // The last point has no next one and reuses the segment before it, hence the need for two
    // points.
    const Vec2 dir = (i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1]).Normalized();
    const float w = Lerp(startWidth, endWidth, age[i]) * 0.5f;
    const Color c = Color::Lerp(startColor, endColor, age[i]);
    // The direction turned by 90 degrees, half the width long, so the two edges lie `w` either
    // side of the path.
    const Vec2 n{-dir.y * w, dir.x * w};
    v.push_back({view.worldToCanvas.Apply(pts[i] + n), c, {}});
    v.push_back({view.worldToCanvas.Apply(pts[i] - n), c, {}});
  }
  std::vector<int> idx;
  idx.reserve((pts.size() - 1) * 6);
  for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
    // Point i owns vertices 2i and 2i + 1; for i = 1 the triangles are 2, 3, 5 and 2, 5, 4.
    const int a = 2 * i;
    idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  painter.Geometry(v, idx);
}

}  // namespace engine
