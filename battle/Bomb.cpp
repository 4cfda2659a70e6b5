/*
 * Carries a bomb through one life: placed on a ring around the fortress, blown up by a touch,
 * returned to the pool and replaced. MoveBomb re-arms and places it, Explosive widens the trigger
 * circle, and DestroyBomb starts the routine that plays out the blast and then reports through
 * SetupStart. areaStart holds the resting radius; it has to be read while the circle is at rest,
 * since both MoveBomb and the routine restore from it.
 */
#include "battle/Bomb.h"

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

void Bomb::OnCreate() {
  if (engine::CircleCollider2D* c = Area()) areaStart = c->radius();
  size = GamePlay::FieldWidth();
}

void Bomb::OnCloned(const engine::CloneMap& map) {
  // The references are redirected to the copy's own parts; otherwise a blast would hide the
  // template's picture and play its effect.
  FXBomb = map.Map(FXBomb);
  Sprite = map.Map(Sprite);
  cd = map.Map(cd);
  centerPoint = map.Map(centerPoint);
}

void Bomb::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& t = static_cast<const Bomb&>(prefab);
  centerPoint = t.centerPoint;
  damage = t.damage;
  area = t.area;
  isExplosive = t.isExplosive;
  rotationRadius = t.rotationRadius;
  posX = t.posX;
  posY = t.posY;
  angle = t.angle;
  // A placement still running would go on moving the reset bomb.
  move_.Kill();
  BattleView::StopEffect(FXBomb.Get());
  // Read after the base reset, which has put the template's radius back; earlier it could pick up
  // a blast's radius.
  if (engine::CircleCollider2D* c = Area()) areaStart = c->radius();  // as created
  size = GamePlay::FieldWidth();
}

engine::CircleCollider2D* Bomb::Area() {
  if (!cd) cd = engine::Ref<engine::CircleCollider2D>(gameObject().GetComponent<engine::CircleCollider2D>());
  return cd.Get();
}

void Bomb::MoveBomb(float attackRange, bool isPoison) {
  // A reused bomb whose blast was cut short (the field cleared mid-blast) starts clean.
  isExplosive = false;
  if (engine::CircleCollider2D* c = Area()) c->SetRadius(areaStart);
  BattleView::StopEffect(FXBomb.Get());

  if (engine::GameObject* s = Sprite.Get()) s->SetActive(true);
  size = GamePlay::FieldWidth();
  // With width 10 and range 45 the ring lies at 10 × 45 / 50 / 4.5 = 2, or about 2.57 for a poison
  // bomb, whose smaller divisor puts it farther out.
  rotationRadius = size * attackRange / WeaponConst::kRangeToDiameter /
                   (isPoison ? WeaponConst::kPoisonBombRing : WeaponConst::kBombRing);
  // Taken as radians, the draw covers about 57 full turns, so every direction stays possible.
  angle = runtime().random().Range(0.0f, WeaponConst::kAngleDraw);
  const engine::GameObject* centre = centerPoint.Get();
  const engine::Vec3 c = centre ? centre->transform().position() : transform().position();
  posX = c.x + rotationRadius * std::cos(angle);
  posY = c.y + rotationRadius * std::sin(angle);
  move_.Kill();
  move_ = engine::tween::Move(gameObject(), {posX, posY, 0}, WeaponConst::kPlaceSeconds);
}

void Bomb::Explosive() {
  isExplosive = true;
  // With width 10 and area 18 the radius becomes 10 × 18 / 90 = 2.
  if (engine::CircleCollider2D* c = Area()) c->SetRadius(size * area / WeaponConst::kAreaUnitsPerWidth);
}

void Bomb::DestroyBomb() {
  // The flag drops at once, but the wide trigger stays until the routine has waited out the blast.
  isExplosive = false;
  StartRoutine(DespawnRoutine());
}

engine::Routine Bomb::DespawnRoutine() {
  if (engine::GameObject* s = Sprite.Get()) s->SetActive(false);
  // Every enemy the blast reaches starts this routine again; the effect plays once per blast.
  if (engine::ParticleEmitter* fx = FXBomb.Get(); fx && !fx->gameObject().activeSelf()) BattleView::PlayEffect(*fx);
  co_await engine::WaitSeconds(WeaponConst::kBlastSeconds);
  BattleView::StopEffect(FXBomb.Get());
  if (engine::CircleCollider2D* c = Area()) c->SetRadius(areaStart);
  // Hiding stops this bomb's other despawn routines; this one runs on to its end.
  if (GameManager* gm = GameManager::Instance()) {
    gm->Pooler().Despawn(*this);
  } else {
    gameObject().SetActive(false);
  }
  // Asked for last, when this bomb is already back in the pool. The call is virtual, so a poison
  // bomb reports to its own setup.
  SetupStart();
}

void Bomb::SetupStart() {
  if (GamePlay* gp = GamePlay::Instance()) gp->SetupBomb(true);
}

void PoisonBomb::SetupStart() {
  if (GamePlay* gp = GamePlay::Instance()) gp->SetupPoisonBomb(true);
}

}  // namespace idlefort
