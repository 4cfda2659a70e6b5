/*
 * Joins a collider to the runtime's PhysicsWorld when shown and removes it when hidden.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_.Get(); }

void Collider2D::OnShow() {
  // The world may have adopted it already; registering again would take a second slot.
  if (reg_.world) return;
  if (PhysicsWorld* world = runtime().GetModule<PhysicsWorld>()) world->Register(*this);
}

void Collider2D::OnHide() {
  if (reg_.world) reg_.world->Unregister(*this);
}

}  // namespace engine
