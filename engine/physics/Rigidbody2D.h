#pragma once
// A body that moves its object: velocity in world units per game second, integrated by the trigger
// world at its fixed step. No gravity and no collision response; damping only when set. The body's
// type decides what it does:
//   Static     never moves (a collider with no body behaves the same);
//   Kinematic  moves at its velocity, ignores impulses;
//   Dynamic    moves at its velocity, and AddImpulse changes it by impulse / mass.
// Colliders on the object and on its children move with it. The body registers with the world while
// shown; without a PhysicsWorld module nothing moves it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class BodyType : unsigned char { Static, Kinematic, Dynamic };

class Rigidbody2D final : public Cloneable<Rigidbody2D, Behaviour> {
public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(BodyType type) : type_(type) {}

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType t) { type_ = t; }
  bool isStatic() const { return type_ == BodyType::Static; }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Mass in arbitrary units; values at or below zero are refused (the mass stays as it was).
  float mass() const { return mass_; }
  void SetMass(float m);
  // Linear damping per second: each step velocity *= 1 / (1 + step × damping). 0 (none) by default.
  float linearDamping() const { return damping_; }
  void SetLinearDamping(float d) { damping_ = d < 0 ? 0 : d; }

  // velocity += impulse / mass, for a dynamic body; nothing for the others.
  void AddImpulse(Vec2 impulse);
  // The object's world position (x, y).
  Vec2 position() const;
  // Moves the object to a world point now (a teleport: no sweep, no contacts along the way).
  void SetPosition(Vec2 world);

  bool registered() const { return reg_.world != nullptr; }
  // World displacement made in the last fixed step (zero for a static body).
  Vec2 lastStepDisplacement() const { return lastDisplacement_; }

  void OnShow() override;
  void OnHide() override;

private:
  friend class PhysicsWorld;
  struct Registration {
    PhysicsWorld* world = nullptr;
    uint32_t index = UINT32_MAX;
    Registration() = default;
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) { return *this; }
  };

  BodyType type_ = BodyType::Dynamic;
  Vec2 velocity_;
  float mass_ = 1;
  float damping_ = 0;
  Vec2 lastDisplacement_;
  Registration reg_;
};

}  // namespace engine
