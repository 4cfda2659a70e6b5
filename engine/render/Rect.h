#pragma once
// An axis-aligned rectangle: its lower-left corner and its size. The engine's 2D spaces (world units,
// the reference canvas, an element's own rectangle) all have y pointing up, so `y` is the bottom edge.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // A point on the rectangle given in normalised coordinates ((0,0) lower left, (1,1) upper right).
  constexpr Vec2 At(Vec2 normalised) const { return {x + width * normalised.x, y + height * normalised.y}; }

  // Edges included, so a click exactly on a border hits.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
  }
  // The overlap of both (zero size when they do not meet).
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Distances inward from each edge of a rectangle (9-slice borders, layout padding).
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr Insets() = default;
  constexpr Insets(float all) : left(all), bottom(all), right(all), top(all) {}  // NOLINT: reads naturally
  constexpr Insets(float l, float b, float r, float t) : left(l), bottom(b), right(r), top(t) {}
  constexpr bool operator==(const Insets&) const = default;
};

}  // namespace engine
