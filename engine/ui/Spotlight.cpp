#include "engine/ui/Spotlight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Spotlight::HoleRadius(const UiNode& node) const {
  return holeRadius * Vec2{node.toCanvas.a, node.toCanvas.b}.Length();
}

bool Spotlight::HitTest(Vec2, Vec2 canvasPoint, const UiNode& node) const {
  return Vec2::Distance(canvasPoint, HoleCenter(node)) > HoleRadius(node);
}

void Spotlight::Draw(Painter& painter, const UiNode& node) const {
  const Color dim = DrawColor(node);
  if (dim.a <= 0) return;
  const Vec2 c = HoleCenter(node);
  const float r = std::max(0.0f, HoleRadius(node));
  // Far enough to cover the canvas from wherever the centre is.
  const Rect canvas = Canvas::ReferenceRect();
  float far = 0;
  for (Vec2 corner : {canvas.min(), canvas.max(), Vec2{canvas.x, canvas.yMax()}, Vec2{canvas.xMax(), canvas.y}})
    far = std::max(far, Vec2::Distance(c, corner));
  far = far * 1.01f + 2;  // the outer polygon is inscribed in the circle: keep its edges off the canvas
  const float edge = r + std::max(0.0f, feather);
  if (r >= far) return;  // the hole covers the whole canvas
  const int n = std::max(48, painter.CircleSegments(edge));
  const Color clear{dim.r, dim.g, dim.b, 0};
  std::vector<Vertex2D> v;
  v.reserve(3 * n);
  const float pi2 = 6.2831853f;
  for (int i = 0; i < n; ++i) {
    const float a = pi2 * i / n, dx = std::cos(a), dy = std::sin(a);
    v.push_back({{c.x + r * dx, c.y + r * dy}, clear, {}});
    v.push_back({{c.x + std::min(edge, far) * dx, c.y + std::min(edge, far) * dy}, dim, {}});
    v.push_back({{c.x + far * dx, c.y + far * dy}, dim, {}});
  }
  std::vector<int> idx;
  idx.reserve(n * 12);
  for (int i = 0; i < n; ++i) {
    const int a = 3 * i, b = 3 * ((i + 1) % n);
    idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});              // feathered edge
    idx.insert(idx.end(), {a + 1, a + 2, b + 2, a + 1, b + 2, b + 1});  // solid dim
  }
  painter.Geometry(v, idx);
}

}  // namespace engine
