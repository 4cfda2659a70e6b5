#pragma once
// The eleven tower skills (see SkillTower). Shared quantities, read when a skill starts: C the
// fortress centre, S the visible width, R = Attack_Range × S / 100 (the fortress's attack radius), E =
// S × 0.5 + 0.5 (just beyond the visible area). The area skills hurt enemies through their moving
// objects tagged "SkillDamage" (a flat amount per contact); the bullet skills fire ordinary shots of
// the tower with a set damage. Waits are game seconds unless said otherwise.
#include <vector>

#include "battle/SkillTower.h"
#include "core/StaticEvent.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class TextRenderer;
}

namespace idlefort {

class BulletBase;
class EnemyBase;

// Shared quantities of the battle at this moment.
struct SkillField {
  engine::Vec2 C;
  float S = 10, R = 0, E = 0;
  static SkillField Now();
};

// Meteors fall from above the screen onto points around the fortress and leave a crater.
class SkillTowerBasic : public engine::Cloneable<SkillTowerBasic, SkillBase> {
public:
  std::vector<engine::Ref<engine::GameObject>> listObject, meteorite, hole, fx;  // designer, in parallel
  engine::Curve curve = engine::Curve::Linear01();
  std::vector<engine::Vec2> pointStart, pointEnd;
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Launch();
  engine::Routine Land(size_t i);
};

// A turret of the brain skill: shoots the nearest visible enemy within reach every fireRate seconds.
class ItemSkillBrain : public engine::Cloneable<ItemSkillBrain> {
public:
  engine::Ref<BulletBase> prefabBullet;       // designer (the battle's shot of the tower when unset)
  engine::Ref<engine::GameObject> parent;     // designer: where shots go
  engine::Ref<engine::GameObject> center;     // designer: the muzzle
  float fireRate = 1;
  float fireTimer = 0;
  int shots = 0;  // fired since the battle started
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// Four turrets around the fortress for a number of game-time ticks.
class SkillTowerBrain : public engine::Cloneable<SkillTowerBrain, SkillBase> {
public:
  std::vector<engine::Ref<engine::GameObject>> listObject;  // designer: 4 turrets
  std::vector<int> angle;
  int timeSkill = 0;
  float timeCoolDown = 0;
  bool isOff = true;
  void InitSkill() override;
  void SetupPosision();
  void CheckTime();
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// Two blades sweep from the fortress to both screen edges.
class SkillTowerCrystal : public engine::Cloneable<SkillTowerCrystal, SkillBase> {
public:
  engine::Ref<engine::GameObject> item;                     // designer: holds the two blades
  std::vector<engine::Ref<engine::GameObject>> listObject;  // designer: 2 blades
  engine::Curve curve = engine::Curve::Linear01();
  float speed = 1;
  double timeAnim = 1;
  engine::Tween oneTween, twoTween;
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// A ring of arrows flies outward in all directions.
class SkillTowerCupid : public engine::Cloneable<SkillTowerCupid, SkillBase> {
public:
  std::vector<float> angle;
  engine::Ref<BulletBase> bullet;  // designer (the tower's shot when unset)
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// Eight objects shoot out from the fortress in the axis and diagonal directions. The targets are taken
// when the skill starts (never before: the fortress centre and the field are those of that moment).
class SkillTowerDamage : public engine::Cloneable<SkillTowerDamage, SkillBase> {
public:
  std::vector<engine::Ref<engine::GameObject>> listObject;  // designer: 8
  std::vector<engine::Vec2> pointEnd;
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// A gun fires volleys from fixed points.
class SkillTowerKestrune : public engine::Cloneable<SkillTowerKestrune, SkillBase> {
public:
  int countBullet = 1;
  engine::Ref<engine::GameObject> Gun, point;           // designer
  std::vector<engine::Ref<engine::GameObject>> listPoint;  // designer: the muzzles, children of Gun
  engine::Ref<BulletBase> bullet;                       // designer (the tower's shot when unset)
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Fire();
};

// Gold from kills multiplied for a time.
class SkillTowerGold : public engine::Cloneable<SkillTowerGold, SkillBase> {
public:
  int showXGold = 1;
  engine::Ref<engine::GameObject> fx;         // designer
  engine::Ref<engine::TextRenderer> textX;    // designer: "x" and the factor, over the glow
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Run();
  engine::RoutineHandle run_;
};

// The fortress immortal for a number of real seconds.
class SkillTowerHealth : public engine::Cloneable<SkillTowerHealth, SkillBase> {
public:
  engine::Ref<engine::GameObject> center, x;  // designer
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Run();
  engine::RoutineHandle run_;
};

// Poison flasks are thrown to points near the edge of the range and burst.
class SkillTowerPoison : public engine::Cloneable<SkillTowerPoison, SkillBase> {
public:
  std::vector<engine::Ref<engine::GameObject>> listObject, poison, fx;  // designer, in parallel
  engine::Curve curve = engine::Curve::Linear01();
  std::vector<engine::Vec2> pointEnd;
  std::vector<engine::Tween> listTween;
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Throw();
  engine::Routine Burst(size_t i);
};

// Every enemy on the field when the skill starts stands frozen for a time; enemies that come later
// walk on, and a frozen one that died meanwhile is left alone at the end.
class SkillTowerSnow : public engine::Cloneable<SkillTowerSnow, SkillBase> {
public:
  engine::Ref<engine::GameObject> fx;  // designer
  std::vector<engine::Ref<EnemyBase>> listEnemy;
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Run();
  engine::RoutineHandle run_;
};

// The fortress fires faster for a time; any recompute of the firing interval (a stat bought) ends it.
class SkillTowerSpeed : public engine::Cloneable<SkillTowerSpeed, SkillBase> {
public:
  engine::Ref<engine::GameObject> fx;  // designer
  void InitSkill() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Run();
  engine::RoutineHandle run_;
};

}  // namespace idlefort
