/*
 * Builds affine maps and uses them to turn an object's stored local values into world values and
 * back. Only local values are stored: a world query walks up the parents again, so a moved parent
 * shows at once. Positions go through the full matrices, while world angles and scale are combined
 * component by component along the chain.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vec3 Affine::Apply(Vec3 p) const { return ApplyVector(p) + t; }

Vec3 Affine::ApplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The product applies o first and then this map, so a parent's map goes on the left.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  r.t = Apply(o.t);
  return r;
}

Affine Affine::Inverse() const {
  const float (&a)[3][3] = m;
  const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                    a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                    a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r;
  // The linear part stays identity here. A uniform scale of 1e-7 (determinant 1e-21) takes this
  // path too.
  if (std::fabs(det) < 1e-20f) {  // a zero scale: no inverse; keep the translation meaningful
    r.t = -t;
    return r;
  }
  const float inv = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  // Solving w = M*p + t for p gives inv(M)*w - inv(M)*t, so the nine entries above must be filled
  // first.
  r.t = -r.ApplyVector(t);
  return r;
}

Affine Affine::TRS(Vec3 position, Vec3 e, Vec3 scale) {
  // R = Ry * Rx * Rz: z is applied first, then x, then y.
  const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  float yx[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) yx[i][j] = ry[i][0] * rx[0][j] + ry[i][1] * rx[1][j] + ry[i][2] * rx[2][j];
  Affine r;
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = (yx[i][0] * rz[0][j] + yx[i][1] * rz[1][j] + yx[i][2] * rz[2][j]) * s[j];
  r.t = position;
  return r;
}

Affine Transform::LocalToWorld() const {
  Affine local = Affine::TRS(localPosition_, localEuler_, localScale_);
  const GameObject* p = owner_->parent();
  return p ? p->transform().LocalToWorld() * local : local;
}

// An object's own rotation and scale do not move its origin, so the parent's map is enough: parent
// at (5, 0, 0) turned 90 about z with local (1, 0, 0) gives (5, 1, 0).
Vec3 Transform::position() const {
  const GameObject* p = owner_->parent();
  return p ? p->transform().LocalToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  const GameObject* p = owner_->parent();
  localPosition_ = p ? p->transform().WorldToLocal().Apply(world) : world;
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  for (const GameObject* p = owner_->parent(); p; p = p->parent()) e += p->transform().localEuler_;
  return e;
}

// Inverse of eulerAngles(): with parents summing to z 30, a world z of 90 stores 60. Nothing is
// wrapped into 0..360.
void Transform::SetEulerAngles(Vec3 world) {
  Vec3 parentE;
  for (const GameObject* p = owner_->parent(); p; p = p->parent()) parentE += p->transform().localEuler_;
  localEuler_ = world - parentE;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = owner_->parent(); p; p = p->parent()) s = Vec3::Scale(s, p->transform().localScale_);
  return s;
}

// The sign of the upper-left 2x2 determinant tells the facing. A y-turn of 180 gives -1 * 1,
// mirrored; x and y turns of 180 together give -1 * -1, which is only a half turn in the plane.
bool Transform::IsMirrored() const {
  Affine w = LocalToWorld();
  return w.m[0][0] * w.m[1][1] - w.m[0][1] * w.m[1][0] < 0;
}

}  // namespace engine
