#pragma once
// A rectangle trigger shape of `size` (full width and height in the object's own units), centred on
// the offset and turned and scaled with the object. A skewed world transform (non-uniform scale under
// a turned parent) is treated as a rectangle along the object's x axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
public:
  BoxCollider2D() : Cloneable(ColliderKind::Box) {}
  explicit BoxCollider2D(Vec2 size) : Cloneable(ColliderKind::Box) { SetSize(size); }

  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) {
    size_ = {s.x < 0 ? 0 : s.x, s.y < 0 ? 0 : s.y};
    ShapeChanged();
  }

private:
  Vec2 size_{1, 1};
};

}  // namespace engine
