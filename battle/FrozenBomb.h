#pragma once
// Frozen bombs rest closest to the fortress; their blast lasts `time` seconds, damaging and slowing every
// enemy that enters it (the enemy applies the damage and the slow, and calls Explosive() and
// DestroyBomb() as for a bomb). Hiding the bomb stops the despawn routines of later touches, so it
// reports itself spent once.
#include "core/PoolObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class CircleCollider2D;
class ParticleEmitter;
}  // namespace engine

namespace idlefort {

class FrozenBomb : public engine::Cloneable<FrozenBomb, PoolObject> {
public:
  // Designer-set.
  engine::Ref<engine::ParticleEmitter> FXBomb;
  engine::Ref<engine::GameObject> Sprite;
  engine::Ref<engine::CircleCollider2D> cd;  // the bomb's own collider when unset

  engine::Ref<engine::GameObject> centerPoint;  // the fortress
  float damage = 0;
  float slow = 0;  // percent of speed taken away
  float time = 0;  // seconds the blast lasts
  bool isExplosive = false;
  float rotationRadius = 0;
  float posX = 0, posY = 0, angle = 0;  // resting point (world) and the angle (radians) that chose it
  float areaStart = 0;                  // the template's trigger radius
  float size = 0;                       // the battlefield's visible width (world units)

  // As Bomb::MoveBomb with rotationRadius = size × attackRange / 50 / 6.
  void MoveBomb(float attackRange);
  // isExplosive and the trigger radius becomes areaStart × 2.
  void Explosive();
  // Clears isExplosive and starts the despawn routine.
  void DestroyBomb();
  // Picture off, effect on; after `time` s effect off, radius back, hidden and back to the pool, then
  // the battle controller's SetupFrozenBomb(true).
  engine::Routine DespawnRoutine();

  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  // As Bomb's: the template's values, unplaced and not blasting, areaStart taken again.
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  engine::CircleCollider2D* Area();
  engine::Tween move_;
};

}  // namespace idlefort
