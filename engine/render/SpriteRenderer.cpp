#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

Vec2 SpriteRenderer::DrawSize() const {
  if (size.x != 0 && size.y != 0) return size;
  const float aspect = SpriteLibrary::Aspect(sprite);
  if (size.x == 0 && size.y != 0) return {size.y * aspect, size.y};
  if (size.y == 0 && size.x != 0) return {size.x, size.x / aspect};
  return {};
}

Rect SpriteRenderer::LocalRect() const {
  const Vec2 s = DrawSize();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// True when the transformed rectangle can touch the visible world (a cheap bounding-box test).
static bool MayBeVisible(const Mat2D& toWorld, Rect local, const Rect& visible) {
  const Vec2 c[4] = {toWorld.Apply(local.min()), toWorld.Apply({local.xMax(), local.y}), toWorld.Apply(local.max()),
                     toWorld.Apply({local.x, local.yMax()})};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi).Overlaps(visible);
}

void SpriteRenderer::DrawWorld(Painter& painter, const WorldView& view) const {
  if (sprite.empty() || color.a <= 0) return;
  const Mat2D toWorld = Mat2D::FromAffine(transform().LocalToWorld());
  const Rect local = LocalRect();
  if (local.width == 0 || local.height == 0 || !MayBeVisible(toWorld, local, view.visibleWorld)) return;
  const Mat2D m = view.worldToCanvas * toWorld;
  if (drawMode == SpriteDrawMode::Sliced) {
    // The border's art pixels become `slicedCornerSize` world units per 24 pixels.
    const float cornerScale = slicedCornerSize * view.canvasPerUnit / SpriteLibrary::kDefaultBorder;
    // Drawn in canvas units: scale the local rectangle up by canvasPerUnit and the matrix down.
    const float k = view.canvasPerUnit;
    const Rect canvasLocal{local.x * k, local.y * k, local.width * k, local.height * k};
    painter.DrawSliced(sprite, m * Mat2D::Scale({1 / k, 1 / k}), canvasLocal, SpriteLibrary::Border(sprite), color,
                       cornerScale);
    return;
  }
  painter.DrawSprite(sprite, m, local, color);
}

}  // namespace engine
