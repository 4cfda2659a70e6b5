#pragma once
// The base of every trigger shape: a behaviour on a game object that the trigger world (PhysicsWorld)
// tests against the others at each fixed step. The shape follows the object's Transform (world
// position, rotation and scale) plus a local `offset`. Contacts report the other object, whose tag
// says what touched.
//
// Registration: a collider joins the world when it is shown (object shown in the hierarchy and the
// collider enabled) and leaves it when hidden, disabled or destroyed; a runtime without a PhysicsWorld
// module leaves colliders inert. A copy of a collider (a template copy) is not registered until shown.
//
// Triggers: a pair reports contacts when at least one of its two colliders is a trigger. Two solid
// colliders would collide in an engine with collision response; this world has none, so such a pair
// reports nothing. Solid and trigger colliders alike answer queries and picks.
//
// Bodies: a collider belongs to the nearest Rigidbody2D on its object or a parent. One without a body
// is static (moved by code); pairs of two static colliders report nothing.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

enum class ColliderKind : unsigned char { Circle, Box, EdgeRing };

class Collider2D : public Behaviour {
public:
  ColliderKind kind() const { return kind_; }

  // Local offset of the shape's centre from the object's origin, in the object's own units.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o) {
    offset_ = o;
    ShapeChanged();
  }
  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool on) {
    trigger_ = on;
    ShapeChanged();
  }

  // The body it moves with (nullptr: static). Found when the collider is shown.
  Rigidbody2D* attachedRigidbody() const;
  // Whether it is registered with a trigger world now.
  bool registered() const { return reg_.world != nullptr; }

  void OnShow() final;
  void OnHide() final;

  // Counts changes to the shape's own values (offset, trigger flag, size, points): the world keeps the
  // shapes of static colliders from step to step and rebuilds them when this or the transform changes.
  uint32_t shapeVersion() const { return shapeVersion_; }

protected:
  explicit Collider2D(ColliderKind kind) : kind_(kind) {}
  Collider2D(const Collider2D&) = default;
  // Subclasses call it from every setter of their shape.
  void ShapeChanged() { ++shapeVersion_; }

private:
  friend class PhysicsWorld;
  // World bookkeeping; a copy starts unregistered.
  struct Registration {
    PhysicsWorld* world = nullptr;
    uint32_t slot = UINT32_MAX;
    Registration() = default;
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) { return *this; }
  };

  ColliderKind kind_;
  Vec2 offset_;
  bool trigger_ = false;
  uint32_t shapeVersion_ = 0;
  Registration reg_;
  Ref<Rigidbody2D> body_;
};

}  // namespace engine
