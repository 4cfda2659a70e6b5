/*
 * Draws one shape by mapping the object's local space through its transform and the view to canvas
 * coordinates and handing the result to the painter; line thickness skips the object's transform
 * and uses only the view's scale.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

namespace engine {

void ShapeRenderer::DrawWorld(Painter& painter, const WorldView& view) const {
  if (color.a <= 0) return;
  const Mat2D toWorld = Mat2D::FromAffine(transform().LocalToWorld());
  const Mat2D m = view.worldToCanvas * toWorld;
  const float k = view.canvasPerUnit;
  switch (kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ring: {
      const Vec2 c = m.Apply({0, 0});
      // Measured along the mapped x axis, so an object stretched in y still shows a round circle.
      const float r = radius * Vec2{m.a, m.b}.Length();
      if (kind == ShapeKind::Circle) painter.FillCircle(c, r, color);
      else painter.Ring(c, r, width * k, color);
      break;
    }
    case ShapeKind::Rectangle: {
      const Rect local{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
      if (filled) {
        painter.FillRect(m, local, color);
      } else {
        // Corners in order round the rectangle, so (i + 1) % 4 joins the last to the first.
        const Vec2 p[4] = {m.Apply(local.min()), m.Apply({local.xMax(), local.y}), m.Apply(local.max()),
                           m.Apply({local.x, local.yMax()})};
        for (int i = 0; i < 4; ++i) painter.Line(p[i], p[(i + 1) % 4], width * k, color);
      }
      break;
    }
    case ShapeKind::Line:
      painter.Line(m.Apply({0, 0}), m.Apply(end), width * k, color);
      break;
  }
}

}  // namespace engine
