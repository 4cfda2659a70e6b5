#pragma once
// The eight enemy variants: each changes one aspect of the plain enemy.
#include <array>

#include "battle/EnemyBase.h"

namespace engine {
class CircleCollider2D;
class ParticleEmitter;
}  // namespace engine

namespace idlefort {

class BulletBase;

// Shoots at the fortress from the firing zone.
class EnemyArcher : public engine::Cloneable<EnemyArcher, EnemyBase> {
public:
  engine::Ref<BulletBase> prefabBullet;  // the enemy shot template (tag "BulletEnemy")
  float fireTimer = 0;
  float fireRate = 2;
  bool isShot = false;

  void MoveEnemy(engine::GameObject* target) override;
  void Update() override;

protected:
  void HandleContact(engine::GameObject& other) override;
  void ResetToTemplate(const PoolObject& prefab) override;
};

// Cannot be targeted until it enters the detection ring.
class EnemyStealth : public engine::Cloneable<EnemyStealth, EnemyBase> {
public:
  void MoveEnemy(engine::GameObject* target) override;

protected:
  void HandleContact(engine::GameObject& other) override;
};

// Splits into two halves when a wave enemy of this kind dies.
class EnemyMerge : public engine::Cloneable<EnemyMerge, EnemyBase> {
public:
  // A wave enemy (merge 1) leaves two halves with half its health (the killing hit is not subtracted
  // on death) and half its attack; a half dies without counting a kill.
  void DieEnemy() override;
};

// Alternates a bullet-proof stand and a run inside the firing range.
class EnemyShield : public engine::Cloneable<EnemyShield, EnemyBase> {
public:
  float timeShield = 2, timeRun = 2;
  bool isShield = false;
  bool isLoop = true;

  void OnCreate() override;
  void DieEnemy() override;

protected:
  void HandleContact(engine::GameObject& other) override;
  void Bullet(engine::GameObject& other) override;
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  engine::Routine ShieldCycle();
  engine::RoutineHandle cycle_;
};

// Jumps when shot, until it reaches the fortress.
class EnemyTeleport : public engine::Cloneable<EnemyTeleport, EnemyBase> {
public:
  float posX = 0, posY = 0;
  bool isTeleport = true;

  void OnCreate() override;
  void MoveEnemy(engine::GameObject* target) override;

protected:
  void HandleContact(engine::GameObject& other) override;
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  void Jump();
};

// Blasts its neighbours when it dies.
class EnemyExplosive : public engine::Cloneable<EnemyExplosive, EnemyBase> {
public:
  engine::Ref<engine::GameObject> effect;  // the explosion effect object
  engine::Ref<engine::CircleCollider2D> cd;
  float areaStart = 0;

  void OnCreate() override;
  void DieEnemy() override;
  void MoveEnemy(engine::GameObject* target) override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  engine::Routine Blast();
  bool blasting_ = false;
};

// Poisons the fortress when it reaches it.
class EnemyToxic : public engine::Cloneable<EnemyToxic, EnemyBase> {
protected:
  void Fortress(engine::GameObject& other) override;
};

// Moves unseen along a zigzag from where it enters the firing zone.
class EnemyApparate : public engine::Cloneable<EnemyApparate, EnemyBase> {
public:
  bool isStop = false;
  std::array<engine::Vec3, 4> equidistantPoints{};
  bool isApparate = false;
  bool apparated = false;  // the zigzag has been started once

  void MoveEnemy(engine::GameObject* target) override;

protected:
  void HandleContact(engine::GameObject& other) override;
  void Fortress(engine::GameObject& other) override;
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  engine::Routine Apparate();
};

}  // namespace idlefort
