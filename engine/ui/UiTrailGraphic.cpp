/*
 * Turns the points recorded by the trail on the same object into one strip of triangles. Every
 * point gets an age that sets its width and colour, then a vertex on either side of the path, and
 * neighbouring pairs are joined into quads.
 */
#include "engine/ui/UiTrailGraphic.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiTrail.h"

namespace engine {

void UiTrailGraphic::Draw(Painter& painter, const UiNode& node) const {
  const UiTrail* trail = gameObject().GetComponent<UiTrail>();
  // A `time` of zero would divide by zero in the age below.
  if (!trail || trail->points().empty() || trail->time <= 0) return;
  const double now = gameObject().runtime().clock().time();
  // The ribbon runs from the tail to where the element is drawn now.
  std::vector<Vec2> pts;
  std::vector<float> age;  // 0 at the head, 1 at the end of life
  pts.reserve(trail->points().size() + 1);
  for (const UiTrail::Point& p : trail->points()) {
    pts.push_back(p.position);
    age.push_back(Clamp01(static_cast<float>((now - p.born) / trail->time)));
  }
  const Vec2 head = node.toCanvas.Apply({0, 0});
  if (trail->emitting && Vec2::Distance(pts.back(), head) > 1e-3f) {
    pts.push_back(head);
    age.push_back(0);
  }
  if (pts.size() < 2) return;
  const Color tintBy = DrawColor(node);
  std::vector<Vertex2D> v;
  v.reserve(pts.size() * 2);
  for (size_t i = 0; i < pts.size(); ++i) {
    // The last point has no successor and reuses the direction of the segment before it; the size
    // check above makes i - 1 valid.
    const Vec2 dir = (i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1]).Normalized();
    const float w = Lerp(trail->startWidth, trail->endWidth, age[i]) * 0.5f;
    Color c = Color::Lerp(trail->startColor, trail->endColor, age[i]);
    c = {c.r * tintBy.r, c.g * tintBy.g, c.b * tintBy.b, c.a * tintBy.a};
    const Vec2 n{-dir.y * w, dir.x * w};
    v.push_back({pts[i] + n, c, {}});
    v.push_back({pts[i] - n, c, {}});
  }
  std::vector<int> idx;
  idx.reserve((pts.size() - 1) * 6);
  for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
    const int a = 2 * i;
    // Point i owns vertices 2i and 2i + 1, so segment 0 becomes triangles 0,1,3 and 0,3,2.
    idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  painter.Geometry(v, idx);
}

}  // namespace engine
