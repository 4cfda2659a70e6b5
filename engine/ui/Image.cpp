/*
 * Turns an image's settings into painter calls. Draw works out the final colour, takes the
 * override or base sprite, and branches on the image type; for a filled image it asks FillShape
 * for a polygon in the element's own units, then picks the painter call that suits it. In each
 * branch an empty sprite name means a plain coloured shape.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Brings an angle into one positive turn. fmod keeps the sign of its input, so -90 stays -90 and
// needs the added turn to become 270.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

// Where a ray from the rectangle's centre at `deg` leaves it.
Vec2 Boundary(const Rect& r, float deg) {
  const Vec2 c = r.center();
  const float a = deg * kDeg2Rad, dx = std::cos(a), dy = std::sin(a);
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  float t = 1e30f;
  // The smaller distance wins because the ray meets that edge first. A direction almost parallel
  // to a pair of edges skips them, which avoids dividing by zero.
  if (std::fabs(dx) > 1e-7f) t = std::min(t, hw / std::fabs(dx));
  if (std::fabs(dy) > 1e-7f) t = std::min(t, hh / std::fabs(dy));
  return {c.x + dx * t, c.y + dy * t};
}

// Draw relies on this order: index 0 is the minimum corner and index 2 the maximum.
std::vector<Vec2> Corners(const Rect& r) { return {r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}}; }

Rect FitAspect(const Rect& r, float aspect) {
  if (aspect <= 0 || r.height <= 0) return r;
  // The rectangle is too wide, so height decides: 200 x 100 at aspect 1 gives a 100 x 100 picture
  // moved in by 50.
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  auto size = SpriteLibrary::NativeSize(activeSprite());
  if (!rt || !size) return;
  // sizeDelta is added to the span between the anchors, so it equals the real size only once they
  // coincide.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = *size;
}

std::vector<Vec2> Image::FillShape(const Rect& r, FillMethod method, FillOrigin origin, float amount, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0) return {};
  if (method == FillMethod::Horizontal) {
    const float w = r.width * amount;
    const float x = origin == FillOrigin::Right ? r.xMax() - w : r.x;
    return Corners({x, r.y, w, r.height});
  }
  if (method == FillMethod::Vertical) {
    const float h = r.height * amount;
    const float y = origin == FillOrigin::Top ? r.yMax() - h : r.y;
    return Corners({r.x, y, r.width, h});
  }
  // At a full turn the slice would start and end at the same boundary point, so the whole
  // rectangle is returned instead.
  if (amount >= 1) return Corners(r);
  float start = 90;
  switch (origin) {
    case FillOrigin::Bottom: start = 270; break;
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = 90; break;
    case FillOrigin::Left: start = 180; break;
  }
  const float sweep = amount * 360.0f;
  const float sign = clockwise ? -1.0f : 1.0f;
  // The corners met along the way, in sweep order.
  std::vector<std::pair<float, Vec2>> passed;
  for (const Vec2& corner : Corners(r)) {
    const Vec2 d = corner - r.center();
    const float deg = std::atan2(d.y, d.x) * kRad2Deg;
    // Measures how far along the sweep the corner lies, whichever way it turns. In a square filled
    // clockwise from the top, the upper-right corner at 45 degrees gives -(45 - 90) = 45, inside a
    // quarter sweep of 90.
    const float along = WrapDegrees(sign * (deg - start));
    // Strict bounds leave out a corner lying exactly on the start or end ray, since Boundary adds
    // that point itself.
    if (along > 0 && along < sweep) passed.push_back({along, corner});
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vec2> poly{r.center(), Boundary(r, start)};
  for (const auto& [along, corner] : passed) poly.push_back(corner);
  poly.push_back(Boundary(r, start + sign * sweep));
  return poly;
}

void Image::Draw(Painter& painter, const UiNode& node) const {
  const Color c = DrawColor(node);
  if (c.a <= 0) return;
  const std::string& s = activeSprite();
  Rect rect = node.rect;
  if (type == ImageType::Simple) {
    if (preserveAspect && !s.empty()) rect = FitAspect(rect, SpriteLibrary::Aspect(s));
    if (s.empty()) painter.FillRect(node.toCanvas, rect, c);
    else painter.DrawSprite(s, node.toCanvas, rect, c);
    return;
  }
  if (type == ImageType::Sliced) {
    if (s.empty()) painter.FillRect(node.toCanvas, rect, c);
    else painter.DrawSliced(s, node.toCanvas, rect, border ? *border : SpriteLibrary::Border(s), c,
                            pixelsPerUnitMultiplier, fillCenter);
    return;
  }
  const std::vector<Vec2> shape = FillShape(rect, fillMethod, fillOrigin, fillAmount, fillClockwise);
  if (shape.empty()) return;
  if (s.empty()) {
    std::vector<Vec2> canvas;
    canvas.reserve(shape.size());
    // FillPolygon gets no matrix, so the points must already be on the canvas.
    for (const Vec2& p : shape) canvas.push_back(node.toCanvas.Apply(p));
    painter.FillPolygon(canvas, c);
  } else if (fillMethod == FillMethod::Radial360) {
    painter.DrawSpritePolygon(s, node.toCanvas, rect, shape, c);
  } else {
    // A sub-rectangle: the matching part of the picture, drawn by the fast path.
    const Rect part = Rect::MinMax(shape[0], shape[2]);
    // The part as fractions of the full rectangle: a Left fill of 0.25 gives x 0, width 0.25 and
    // full height.
    const Rect uv{(part.x - rect.x) / rect.width, (part.y - rect.y) / rect.height, part.width / rect.width,
                  part.height / rect.height};
    painter.DrawSprite(s, node.toCanvas, part, c, uv);
  }
}

}  // namespace engine
