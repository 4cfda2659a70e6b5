#pragma once
// A 2D affine map, p' = (a·x + c·y + tx, b·x + d·y + ty): the columns (a, b) and (c, d) are the images
// of the x and y axes. UI elements and world drawables reach the canvas through one of these.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct Mat2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Mat2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Mat2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Mat2D Rotate(float degrees) {
    const float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // The x/y part of a 3D transform (the camera looks down z, so z is dropped).
  static constexpr Mat2D FromAffine(const Affine& m) { return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.t.x, m.t.y}; }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this ∘ o: first o, then this.
  constexpr Mat2D operator*(const Mat2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // The inverse map; a singular map (an element scaled to zero) inverts to one that sends every point
  // far away, so hit tests against it fail instead of dividing by zero.
  Mat2D Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  // No rotation or shear: the map keeps axis-aligned rectangles axis-aligned (mirrors allowed).
  constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
  constexpr bool operator==(const Mat2D&) const = default;
};

}  // namespace engine
