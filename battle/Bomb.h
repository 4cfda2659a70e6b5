#pragma once
// Passive bombs that rest around the fortress until an enemy touches them, then blast. A poison bomb is
// a bomb whose damage is each poison tick and which lies farther out.
//
// The enemy does the hitting (it reads `damage`, calls Explosive() on the first touch and DestroyBomb()
// after every touch); the bomb only grows its trigger area, plays its effect and, 0.3 s after the first
// touch, goes back to the pool and asks the battle controller for a replacement. Later touches start
// further despawn routines, but hiding the bomb stops them, so a bomb reports itself spent once.
#include "core/PoolObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class CircleCollider2D;
class ParticleEmitter;
}  // namespace engine

namespace idlefort {

class Bomb : public engine::Cloneable<Bomb, PoolObject> {
public:
  // Designer-set.
  engine::Ref<engine::ParticleEmitter> FXBomb;  // explosion effect
  engine::Ref<engine::GameObject> Sprite;       // its picture
  engine::Ref<engine::CircleCollider2D> cd;     // its trigger area (the bomb's own collider when unset)

  engine::Ref<engine::GameObject> centerPoint;  // the fortress
  float damage = 0;
  float area = 0;  // blast size in ninetieths of the width
  bool isExplosive = false;
  float rotationRadius = 0;
  float posX = 0, posY = 0, angle = 0;  // resting point (world) and the angle (radians) that chose it
  float areaStart = 0;                  // the template's trigger radius
  float size = 0;                       // the battlefield's visible width (world units)

  // Places the bomb around the fortress from the unmodified Attack_Range stat: shows the picture, draws
  // `angle` in [0, 360] (used as radians) and moves the bomb in 1 s to the fortress +
  // rotationRadius × (cos, sin) at depth 0, where rotationRadius = size × attackRange / 50 / 4.5
  // (3.5 for a poison bomb). Also re-arms a reused bomb: blast off, trigger back to areaStart, effect off.
  void MoveBomb(float attackRange, bool isPoison);
  // The blast: isExplosive and the trigger radius becomes size × area / 90.
  void Explosive();
  // Clears isExplosive and starts the despawn routine.
  void DestroyBomb();
  // The despawn routine: picture off, effect on; after 0.3 s effect off, trigger radius back to
  // areaStart, hidden and back to the pool, then SetupStart().
  engine::Routine DespawnRoutine();
  // Reports a spent bomb to the battle controller (SetupBomb(true)).
  virtual void SetupStart();

  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  // The template's values, unplaced and not blasting; the trigger radius (restored by the pool) is
  // taken again as areaStart.
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  engine::CircleCollider2D* Area();
  engine::Tween move_;  // the placement animation, killed when a reused bomb is placed again
};

class PoisonBomb : public engine::Cloneable<PoisonBomb, Bomb> {
public:
  // Reports to SetupPoisonBomb(true).
  void SetupStart() override;
};

}  // namespace idlefort
