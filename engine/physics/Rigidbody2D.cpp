/*
 * Guards changes to a body's mass and velocity, moves its object through the transform, and joins
 * the trigger world when shown and leaves it when hidden.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::SetMass(float m) {
  // Written as a negation so that NaN is refused too; m <= 0 would let it through.
  if (!(m > 0)) {
    LogWarning("Rigidbody2D: mass must be above zero; '" + gameObject().name() + "' keeps its mass");
    return;
  }
  mass_ = m;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (type_ == BodyType::Dynamic) velocity_ += impulse / mass_;
}

Vec2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::SetPosition(Vec2 world) {
  const Vec3 p = transform().position();
  transform().SetPosition({world.x, world.y, p.z});
}

void Rigidbody2D::OnShow() {
  lastDisplacement_ = {};
  // Already joined: a repeated OnShow must not register twice.
  if (reg_.world) return;
  if (PhysicsWorld* world = runtime().GetModule<PhysicsWorld>()) world->Register(*this);
}

void Rigidbody2D::OnHide() {
  if (reg_.world) reg_.world->Unregister(*this);
}

}  // namespace engine
