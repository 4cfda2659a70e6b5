/*
 * Places a freezing bomb on a ring round the fortress, widens its trigger for the blast, and sends
 * it back to the pool when the blast is over. MoveBomb() readies and places it, Explosive() widens
 * the trigger, and DestroyBomb() starts the routine that ends in a request for the next bomb.
 * areaStart is the base for each change of radius, so it has to be taken while the collider has
 * its normal size.
 */
#include "battle/FrozenBomb.h"

#include <cmath>

#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "battle/WeaponConst.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
// Complete type for remapping the effect ref of a copy; playing goes through BattleView.
#include "engine/render/ParticleEmitter.h"

namespace idlefort {

void FrozenBomb::OnCreate() {
  if (engine::CircleCollider2D* c = Area()) areaStart = c->radius();
  size = GamePlay::FieldWidth();
}

void FrozenBomb::OnCloned(const engine::CloneMap& map) {
  FXBomb = map.Map(FXBomb);
  Sprite = map.Map(Sprite);
  cd = map.Map(cd);
  centerPoint = map.Map(centerPoint);
}

void FrozenBomb::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& t = static_cast<const FrozenBomb&>(prefab);
  centerPoint = t.centerPoint;
  damage = t.damage;
  slow = t.slow;
  time = t.time;
  isExplosive = t.isExplosive;
  rotationRadius = t.rotationRadius;
  posX = t.posX;
  posY = t.posY;
  angle = t.angle;
  // A move left from the former life would drag the reused bomb to its old resting point.
  move_.Kill();
  BattleView::StopEffect(FXBomb.Get());
  if (engine::CircleCollider2D* c = Area()) areaStart = c->radius();  // as created
  size = GamePlay::FieldWidth();
}

engine::CircleCollider2D* FrozenBomb::Area() {
  // Looked up once and kept in cd.
  if (!cd) cd = engine::Ref<engine::CircleCollider2D>(gameObject().GetComponent<engine::CircleCollider2D>());
  return cd.Get();
}

void FrozenBomb::MoveBomb(float attackRange) {
  isExplosive = false;
  if (engine::CircleCollider2D* c = Area()) c->SetRadius(areaStart);
  BattleView::StopEffect(FXBomb.Get());

  if (engine::GameObject* s = Sprite.Get()) s->SetActive(true);
  size = GamePlay::FieldWidth();
  // With a field width of 10 and an attackRange of 30, the ring is 10 × 30 / 50 / 6 = 1 unit from
  // the centre.
  rotationRadius = size * attackRange / WeaponConst::kRangeToDiameter / WeaponConst::kFrozenBombRing;
  angle = runtime().random().Range(0.0f, WeaponConst::kAngleDraw);
  const engine::GameObject* centre = centerPoint.Get();
  // Without a centre the ring is laid round the bomb's present position.
  const engine::Vec3 c = centre ? centre->transform().position() : transform().position();
  posX = c.x + rotationRadius * std::cos(angle);
  posY = c.y + rotationRadius * std::sin(angle);
  move_.Kill();
  move_ = engine::tween::Move(gameObject(), {posX, posY, 0}, WeaponConst::kPlaceSeconds);
}

void FrozenBomb::Explosive() {
  isExplosive = true;
  // Scales areaStart, not the current radius, so repeated calls by several enemies do not add up:
  // 0.5 becomes 1 each time.
  if (engine::CircleCollider2D* c = Area()) c->SetRadius(areaStart * WeaponConst::kFrozenBlastFactor);
}

void FrozenBomb::DestroyBomb() {
  isExplosive = false;
  StartRoutine(DespawnRoutine());
}

engine::Routine FrozenBomb::DespawnRoutine() {
  if (engine::GameObject* s = Sprite.Get()) s->SetActive(false);
  // Every enemy the blast reaches starts this routine again; the effect plays once per blast.
  if (engine::ParticleEmitter* fx = FXBomb.Get(); fx && !fx->gameObject().activeSelf()) BattleView::PlayEffect(*fx);
  // The trigger stays wide during this wait, so enemies entering late are still reached.
  co_await engine::WaitSeconds(time);
  BattleView::StopEffect(FXBomb.Get());
  if (engine::CircleCollider2D* c = Area()) c->SetRadius(areaStart);
  if (GameManager* gm = GameManager::Instance()) {
    gm->Pooler().Despawn(*this);
  } else {
    gameObject().SetActive(false);
  }
  // No wait may come between the despawn and this report, as hiding the bomb stops its routines.
  if (GamePlay* gp = GamePlay::Instance()) gp->SetupFrozenBomb(true);
}

}  // namespace idlefort
