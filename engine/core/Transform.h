#pragma once
// Position, rotation and scale of a game object relative to its parent, and the world values derived
// from the chain of parents. Rotation is Euler angles in degrees applied z, then x, then y; with the
// orthographic camera looking down z, a y-rotation of 180 mirrors the art left-right and an x-rotation
// of 180 flips it upside down.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A 3D affine map: columns of the linear part and the translation.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // m[row][col]
  Vec3 t;
  Vec3 Apply(Vec3 p) const;        // point
  Vec3 ApplyVector(Vec3 v) const;  // direction (no translation)
  Affine operator*(const Affine& o) const;
  Affine Inverse() const;
  static Affine TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

class Transform {
public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s, s}; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  // World Euler angles as the sum of the chain's angles (exact for the 2D cases the game uses: z turns
  // and 0/180 mirrors).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // The world scale as the product of the chain's local scales.
  Vec3 lossyScale() const;

  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  // True when the world map mirrors the plane (one axis flipped: the art is drawn reversed). Drawing
  // should use LocalToWorld() directly, which also carries the rotation.
  bool IsMirrored() const;

  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  GameObject& gameObject() const { return *owner_; }

private:
  friend class GameObject;
  GameObject* owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
