#pragma once
// Traps placed around the fortress (not pooled): every enemy that touches one takes its damage and a
// stun, armed or not (the enemy applies both and calls Collider()); a touch on an armed trap starts its
// recharge, during which the sprite is dimmed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace idlefort {

class Trap : public engine::Cloneable<Trap> {
public:
  float interval = 0;  // seconds of recharge
  float damage = 0;
  float stunTime = 0;  // seconds
  bool isGrow = true;  // armed
  engine::Ref<engine::SpriteRenderer> hi;  // its sprite
  engine::Color cl;                        // the sprite's colour at creation

  void Init(float interval, float damage, float stunTime);
  // An enemy touched the trap: an armed trap disarms, its sprite's alpha drops to cl.a / kTrapDim, and
  // after `interval` s the alpha becomes kTrapDim × cl.a (at most 1) and the trap is armed again.
  void Collider();

  void OnCreate() override;
  // A trap hidden while recharging (its routine stopped) comes back armed.
  void OnHide() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Recharge();
  void SetAlpha(float a);
};

class TrapController : public engine::Cloneable<TrapController> {
public:
  engine::Ref<engine::GameObject> centerPoint;        // the fortress
  std::vector<engine::Ref<engine::GameObject>> trap;  // designer-set, at least 8
  float size = 0;                                     // the battlefield's visible width
  float rotationRadius = 0;

  // rotationRadius = size × attackRange / 50 / 2.5; trap i is placed at the fortress +
  // rotationRadius × (cos a_i, sin a_i), depth 0, with a_i from WeaponConst::kTrapAngles.
  void SetupTrap(float attackRange);
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
