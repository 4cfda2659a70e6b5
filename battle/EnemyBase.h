#pragma once
// The behaviour of every enemy of the main battle. The battle controller takes an enemy from the pool,
// gives it its kind's stats (SetupStats) and sends it at the fortress (MoveEnemy): it coasts in a
// straight line after one impulse until it touches the fortress, then strikes once per second.
// Everything that hurts it arrives as a trigger contact with an object of a known tag; it applies the
// damage and side effects, keeps its health bar, and at zero health dies: back to the pool, a kill
// counted, its reward paid through the HUD. The variants override the virtual steps.
#include <string>

#include "core/PoolObject.h"
#include "data/WaveTables.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class ParticleEmitter;
}  // namespace engine

namespace idlefort {

class SetSpineEnemy;
class BulletBase;

class EnemyBase : public engine::Cloneable<EnemyBase, PoolObject> {
public:
  float speed = 1;  // strength of the push that moves it
  float health = 1, attack = 0;
  float shotDamage = 0;  // of one shot at the fortress, for kinds that shoot (archers); 0: none set
  int sliver = 0;   // brains paid on death
  int gold = 0;     // gold offered on death
  int crystal = 0;  // copied from the kind; not paid
  bool isStealth = false;
  bool isBoss = false;
  bool isExplosive = false;
  int merge = 0;  // 1 for a merging wave enemy, 0 for a half
  bool isDie = false;
  bool isStunned = true;  // true while NOT stunned (only satellite hits read it)
  bool isTouchTower = false;
  std::string idEnemy;

  float healthMax = 1, speedStart = 1;  // the template's own values, taken at creation
  float maxSize = 1;                    // full width of the health bar sprite
  float spawnHealth = 1;                // health when set up (the bar's reference)

  // Designer-set scene parts.
  engine::Ref<engine::GameObject> percent;  // the health bar sprite (its x scale is the bar's width)
  engine::Ref<engine::GameObject> process;  // the health bar object, hidden until the first damage
  engine::Ref<engine::GameObject> fxPosion, snow;
  engine::Ref<engine::GameObject> Anim;  // the art, turned to face the fortress

  void SetupStats(const DataEnemyElement& kind, bool boss, float waveIncrease);
  virtual void MoveEnemy(engine::GameObject* target);
  void RotateFocusFortress(bool isRotate);
  void SnowFx();
  void OffSnowFx();
  // Removal without reward or kill (the field is cleared).
  void Die();
  // The rewarded death.
  virtual void DieEnemy();
  // The rewarded death without the kill count (merge halves).
  void DieEnemyMerge();

  engine::GameObject* target() const { return _target.Get(); }
  engine::Rigidbody2D* body() const { return rb; }
  SetSpineEnemy* look() const { return spine_; }

  void OnCreate() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  // Back to a new copy of the template: its stats and flags, no target, the look reset.
  void ResetToTemplate(const PoolObject& prefab) override;
  // The contact handler: routes by the other object's tag.
  virtual void HandleContact(engine::GameObject& other);
  virtual void Bullet(engine::GameObject& other);
  virtual void Fortress(engine::GameObject& other);
  virtual void Satellite(engine::GameObject& other);
  virtual void HitBomb(engine::GameObject& other);
  virtual void HitPoisonBomb(engine::GameObject& other);
  virtual void HitFrozenBomb(engine::GameObject& other);

  // Shows the damage number and applies the common damage step.
  void TakeDamage(float d);
  // The common damage step without the number.
  void ApplyDamage(float d);
  void ShowDamage(float d, int kind);
  // Bar and health after a surviving hit.
  void ApplyBar(float d);
  void DieBase();
  // The rewarded death: pooled, the sound, the reward; the kill counted when asked.
  void DieRewarded(bool countKill);
  void StopMoving();

  engine::Routine Strike();
  engine::Routine StunTimer(float duration);
  engine::Routine Knockback();
  engine::Routine PoisonRoutine(float damage);

  engine::Ref<engine::GameObject> _target;
  engine::RoutineHandle poi;
  engine::Rigidbody2D* rb = nullptr;
  SetSpineEnemy* spine_ = nullptr;

private:
  // What the creation step derives from the template's values (also on reuse).
  void TakeCreationValues();
};

}  // namespace idlefort
