/*
 * Gives eight kinds of enemy their own twist on the walk, contact and death steps of EnemyBase.
 * MoveEnemy sends an enemy walking and, in most kinds, re-arms its state; HandleContact then
 * reacts to the tag of what was touched (a zone, a ring, a bullet, the fortress) and normally
 * passes the contact on to the base; DieEnemy may first split the enemy or set off a blast. The
 * longer acts, the shield cycle, the blast and the zigzag, run as routines that share flags with
 * those steps. Enemies are pooled, so ResetToTemplate has to put back what a former life changed.
 */
#include "battle/EnemyVariants.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleLayers.h"
#include "battle/BattleTags.h"
#include "battle/BattleView.h"
#include "battle/BulletBase.h"
#include "battle/EnemyConst.h"
#include "battle/GamePlay.h"
#include "battle/SetSpineEnemy.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace idlefort {

// --- archer ---------------------------------------------------------------------------------------------------

void EnemyArcher::MoveEnemy(engine::GameObject* target) {
  // Holds fire until the next firing zone contact; a reused archer could otherwise shoot from
  // wherever it starts.
  isShot = false;
  EnemyBase::MoveEnemy(target);
}

// The timer is copied too, so a reused archer does not inherit the time its former life had
// gathered towards a shot.
void EnemyArcher::ResetToTemplate(const PoolObject& prefab) {
  EnemyBase::ResetToTemplate(prefab);
  const auto& t = static_cast<const EnemyArcher&>(prefab);
  fireTimer = t.fireTimer;
  fireRate = t.fireRate;
  isShot = t.isShot;
}

// Stopping and opening fire go together: isShot is what lets Update() shoot, and it stays set
// until MoveEnemy() or a reset.
void EnemyArcher::HandleContact(engine::GameObject& other) {
  if (other.CompareTag(TagText(BattleTag::FiringZone))) {
    StopMoving();
    isShot = true;
  }
  EnemyBase::HandleContact(other);
}

// The timer also runs during the walk, so the first shot can come at once. With fireRate 2 and a
// walk of 5 seconds, the timer stands at 5 on entering the zone and the next update fires; it then
// restarts from 0, and the following shot waits until it has passed 2.
void EnemyArcher::Update() {
  fireTimer += static_cast<float>(engine::Time::deltaTime());
  if (fireTimer <= fireRate || !isShot) return;
  BulletBase* prefab = prefabBullet.Get();
  GameManager* gm = GameManager::Instance();
  // Leaving here keeps the timer as it is, so the shot is tried again on the next frame.
  if (!prefab || !gm) return;
  BulletBase* shot = gm->Pooler().Spawn(*prefab);
  GamePlay* gp = GamePlay::Instance();
  shot->gameObject().SetParent(gp ? gp->parent.Get() : nullptr, false);
  shot->transform().SetLocalScale(1);
  // Placed after the parenting, so the shot starts at the archer whichever parent it got.
  shot->transform().SetPosition(transform().position());
  // The kind's shot damage as the wave set it up; an archer set up from a kind without one fires the
  // template's own damage.
  shot->damage = shotDamage > 0 ? shotDamage : prefab->damage;
  if (auto* t = target()) shot->MoveBullet(t->transform().position());
  fireTimer = 0;
}

// --- stealth --------------------------------------------------------------------------------------------------

void EnemyStealth::MoveEnemy(engine::GameObject* target) {
  // Every send hides it again, so a MoveEnemy() call after detection makes it untargetable once
  // more.
  isStealth = true;
  if (auto* l = look()) l->SetAni("Invisible");
  EnemyBase::MoveEnemy(target);
}

void EnemyStealth::HandleContact(engine::GameObject& other) {
  if (other.CompareTag(TagText(BattleTag::StealthDetectionRange))) {
    // Detection holds until the next MoveEnemy(); leaving the ring does not set the flag back.
    isStealth = false;
    if (auto* l = look()) l->SetAni("Move");
  }
  EnemyBase::HandleContact(other);
}

// --- merge ----------------------------------------------------------------------------------------------------

void EnemyMerge::DieEnemy() {
  // Once isDie is set, a further killing hit must not split the enemy a second time.
  if (isDie) return;
  if (merge <= 0) {
    DieEnemyMerge();
    return;
  }
  GamePlay* gp = GamePlay::Instance();
  GameManager* gm = GameManager::Instance();
  EnemyBase* tpl = nullptr;
  if (gp) {
    if (auto it = gp->prefabEnemy.find(PrefabGame::Enemy_Merge); it != gp->prefabEnemy.end()) tpl = it->second.Get();
  }
  if (gp && gm && tpl) {
    engine::Vec2 u;
    // u points from the enemy to its target, and side is u turned by a right angle, so the halves
    // appear on either side of the walking line. With the target straight to the left, u is (-1,
    // 0) and side is (0, off): one half stands off above the parent, the other off below.
    if (auto* t = target()) u = (t->transform().position().xy() - transform().position().xy()).Normalized();
    const float off = EnemyConst::kMergeSideOffset;
    const engine::Vec3 side{off * u.y, -off * u.x, 0};
    const engine::Vec3 at = transform().position();
    for (const engine::Vec3& where : {at + side, at - side}) {
      EnemyBase* half = gm->Pooler().Spawn(*tpl);
      if (!half) continue;
      if (auto* l = half->look()) l->SetSpineMerge(idEnemy);
      half->speed = speed;
      // A parent with health 100 gives each half 50, and spawnHealth follows so that the half's
      // full health is 50 as well.
      half->health = health / 2;
      half->spawnHealth = half->health;
      half->attack = attack / 2;
      // A half pays what its parent kind pays, whichever object the pool hands out (never a boss's
      // reward or a previous life's).
      half->sliver = sliver;
      half->gold = gold;
      // Ends the splitting after one generation: with merge 0 the half's own death takes the
      // DieEnemyMerge() branch above.
      half->merge = 0;
      half->isDie = false;
      half->gameObject().SetParent(gp->parent.Get(), false);
      half->transform().SetLocalScale(1);
      half->transform().SetPosition(where);
      half->MoveEnemy(target());
      gp->RotateFocusFortress(*half);
      // Tracked with the wave's enemies, so clearing the field removes the halves too.
      gp->TrackEnemy(*half);
    }
  }
  // The parent's own death comes last, since the halves are built from its health, attack, rewards
  // and position.
  EnemyBase::DieEnemy();
}

// --- shield ---------------------------------------------------------------------------------------------------

void EnemyShield::OnCreate() {
  isLoop = true;
  EnemyBase::OnCreate();
}

void EnemyShield::ResetToTemplate(const PoolObject& prefab) {
  EnemyBase::ResetToTemplate(prefab);
  const auto& t = static_cast<const EnemyShield&>(prefab);
  timeShield = t.timeShield;
  timeRun = t.timeRun;
  isShield = t.isShield;
  isLoop = true;  // as the creation step sets it
  cycle_ = {};
}

void EnemyShield::HandleContact(engine::GameObject& other) {
  if (other.CompareTag(TagText(BattleTag::MaxShield))) {
    cycle_ = {};  // forgotten, not stopped
    isLoop = true;
    if (!isDie) cycle_ = StartRoutine(ShieldCycle());
  } else if (other.CompareTag(TagText(BattleTag::StealthDetectionRange))) {
    if (auto* l = look()) l->SeAniNoShield(idEnemy);
    // Clearing the flag alone would not end the cycle at once: ShieldCycle() reads it only at the
    // top of a round, so a waiting routine would still wake and finish its round. Hence the Stop()
    // as well.
    isLoop = false;
    cycle_.Stop();
    // Stopped in its shield phase it would stand bullet-proof for ever: it drops the shield and walks on.
    if (isShield) {
      isShield = false;
      MoveEnemy(target());
    }
  }
  EnemyBase::HandleContact(other);
}

// One round is a stand of timeShield seconds followed by a run of timeRun seconds. With the
// default 2 and 2, a cycle started at second 0 stands until 2, runs until 4 and then raises the
// shield again.
engine::Routine EnemyShield::ShieldCycle() {
  while (isLoop) {
    isShield = true;
    if (auto* l = look()) l->SeAniShield(idEnemy);
    StopMoving();
    co_await engine::WaitSeconds(timeShield);
    if (auto* l = look()) l->SeAniNoShield(idEnemy);
    // StopMoving() ended the walk for the stand, so it has to be started afresh towards the
    // target.
    MoveEnemy(target());
    isShield = false;
    co_await engine::WaitSeconds(timeRun);
  }
}

// While the shield is up the shot is used up here and the base's bullet step is skipped.
void EnemyShield::Bullet(engine::GameObject& other) {
  if (isShield) {
    if (auto* b = other.GetComponent<BulletBase>()) b->DespawnBullet();
    return;
  }
  EnemyBase::Bullet(other);
}

void EnemyShield::DieEnemy() {
  cycle_ = {};
  isShield = false;
  EnemyBase::DieEnemy();
}

// --- teleport -------------------------------------------------------------------------------------------------

void EnemyTeleport::OnCreate() {
  isTeleport = true;
  EnemyBase::OnCreate();
}

void EnemyTeleport::ResetToTemplate(const PoolObject& prefab) {
  EnemyBase::ResetToTemplate(prefab);
  const auto& t = static_cast<const EnemyTeleport&>(prefab);
  posX = t.posX;
  posY = t.posY;
  isTeleport = true;  // as the creation step sets it
}

void EnemyTeleport::MoveEnemy(engine::GameObject* target) {
  EnemyBase::MoveEnemy(target);
  // Re-armed on every send, including the one at the end of Jump(), so the next bullet makes it
  // jump again.
  isTeleport = true;
}

// The base goes first, so a bullet's hit is handled where the enemy stood and the jump follows.
// Touching the fortress ends the jumping until the enemy is sent again.
void EnemyTeleport::HandleContact(engine::GameObject& other) {
  EnemyBase::HandleContact(other);
  if (other.CompareTag(TagText(BattleTag::Fortress))) {
    isTeleport = false;
  } else if (other.CompareTag(TagText(BattleTag::Bullet)) && isTeleport) {
    Jump();
  }
}

// Picks a new spot around the target, scaled by the present distance r. The angles for x and y are
// drawn separately, so the spot is not bound to the circle: with r 4, cos a 1 and sin b 0.5 it
// lies (4, 2) from the target, about 4.5 away. The distance can reach r times the square root of
// 2.
void EnemyTeleport::Jump() {
  engine::GameObject* t = target();
  if (!t) return;
  const engine::Vec2 c = t->transform().position().xy();
  const float r = (transform().position().xy() - c).Length();
  engine::Random& rng = runtime().random();
  const float a = rng.Range(-EnemyConst::kTeleportSpread, EnemyConst::kTeleportSpread);
  const float b = rng.Range(-EnemyConst::kTeleportSpread, EnemyConst::kTeleportSpread);
  posX = c.x + r * std::cos(a);
  posY = c.y + r * std::sin(b);
  transform().SetPosition({posX, posY, 0});
  // The facing goes by the sign of world x, not by the side of the target the enemy is on.
  transform().SetLocalEulerAngles({0, posX < 0 ? EnemyConst::kTurnDegrees : 0.0f, 0});
  // The old course was aimed from the old spot, so the walk is started again from here.
  MoveEnemy(t);
}

// --- explosive ------------------------------------------------------------------------------------------------

void EnemyExplosive::OnCloned(const engine::CloneMap& map) {
  EnemyBase::OnCloned(map);
  // A copy must show its own effect and resize its own collider, not those of the object it was
  // cloned from.
  effect = map.Map(effect);
  cd = map.Map(cd);
}

void EnemyExplosive::OnCreate() {
  if (auto* c = cd.Get()) areaStart = c->radius();
  isExplosive = false;
  EnemyBase::OnCreate();
}

void EnemyExplosive::ResetToTemplate(const PoolObject& prefab) {
  EnemyBase::ResetToTemplate(prefab);
  // The pool put the trigger radius back to the template's.
  if (auto* c = cd.Get()) areaStart = c->radius();
  blasting_ = false;
}

// Undoes whatever a blast may have left behind (flags, layer, radius), so a walk starts with the
// normal trigger.
void EnemyExplosive::MoveEnemy(engine::GameObject* target) {
  isExplosive = false;
  blasting_ = false;
  gameObject().SetLayer(BattleLayers::kEnemy);
  if (auto* c = cd.Get()) c->SetRadius(areaStart);
  EnemyBase::MoveEnemy(target);
}

// Only starts the blast; the base's death step runs at the end of Blast(). Until then isDie is not
// set here, so blasting_ is what turns away further hits.
void EnemyExplosive::DieEnemy() {
  if (isDie || blasting_) return;  // one blast per death
  blasting_ = true;
  StartRoutine(Blast());
}

engine::Routine EnemyExplosive::Blast() {
  isExplosive = true;
  // The blast reaches the other enemies (enemies otherwise ignore each other).
  gameObject().SetLayer(BattleLayers::kBlast);
  if (auto* c = cd.Get()) c->SetRadius(areaStart * EnemyConst::kBlastRadiusFactor);
  BattleView::ShowEffect(effect.Get());
  co_await engine::WaitSeconds(EnemyConst::kBlastSeconds);
  BattleView::HideEffect(effect.Get());
  isExplosive = false;
  // Layer and radius go back before the death step, so the object does not leave the field still
  // set up as a blast.
  gameObject().SetLayer(BattleLayers::kEnemy);
  if (auto* c = cd.Get()) c->SetRadius(areaStart);
  blasting_ = false;
  // Calls the base's version by name: the class's own DieEnemy() would start another blast.
  EnemyBase::DieEnemy();
}

// --- toxic ----------------------------------------------------------------------------------------------------

void EnemyToxic::Fortress(engine::GameObject& other) {
  // The poison comes on top of the base's fortress contact and takes its strength from the enemy's
  // attack.
  if (GamePlay* gp = GamePlay::Instance()) gp->HealthEnemyToxic(attack);
  EnemyBase::Fortress(other);
}

// --- apparate -------------------------------------------------------------------------------------------------

void EnemyApparate::MoveEnemy(engine::GameObject* target) {
  EnemyBase::MoveEnemy(target);
  isStop = false;
}

void EnemyApparate::ResetToTemplate(const PoolObject& prefab) {
  EnemyBase::ResetToTemplate(prefab);
  const auto& t = static_cast<const EnemyApparate&>(prefab);
  isStop = t.isStop;
  equidistantPoints = t.equidistantPoints;
  isApparate = t.isApparate;
  apparated = t.apparated;
}

void EnemyApparate::HandleContact(engine::GameObject& other) {
  // While a leg is under way all contacts are dropped, bullets included; during the pauses between
  // legs they count as usual.
  if (isApparate) return;
  // It apparates once, from where it first enters the fortress's firing zone.
  if (other.CompareTag(TagText(BattleTag::FiringZone)) && !apparated && !isTouchTower) {
    apparated = true;
    StartRoutine(Apparate());
  }
  EnemyBase::HandleContact(other);
}

void EnemyApparate::Fortress(engine::GameObject& other) {
  // Tells a running Apparate() to end: both its loops test this flag.
  isStop = true;
  isApparate = false;
  EnemyBase::Fortress(other);
}

// Walks four points: the start, two bends a third of the way from either end and shifted to
// opposite sides, and the target. From (9, 0) to (0, 0) with a side offset of 1, d is (-1, 0) and
// side is (0, 1), which gives (9, 0), (6, 1), (3, -1), (0, 0).
engine::Routine EnemyApparate::Apparate() {
  engine::GameObject* t = target();
  // Leaves before StopMoving(), so an enemy that cannot zigzag keeps its plain walk.
  if (!t || !body()) co_return;
  StopMoving();
  const engine::Vec3 a = transform().position();
  const engine::Vec3 b = t->transform().position();
  const engine::Vec3 ab = b - a;
  const float length = ab.xy().Length();
  // With the enemy right on its target the length is 0; the zero direction avoids the division and
  // lets all four points coincide.
  const engine::Vec3 d = length > 0 ? ab / length : engine::Vec3{};
  const float off = EnemyConst::kApparateSideOffset;
  const engine::Vec3 side{off * d.y, -off * d.x, 0};
  equidistantPoints = {a, a + d * (length / 3) + side, b - d * (length / 3) - side, b};
  engine::SkeletonAnimation* art = look() ? look()->Current() : nullptr;
  const float alpha = art ? art->color.a : 1;
  for (size_t i = 0; i < equidistantPoints.size() && !isStop; ++i) {
    // Point 0 is where it already stands and point 1 follows directly, so pauses come only before
    // points 2 and 3.
    if (i > 1) co_await engine::WaitSeconds(EnemyConst::kApparatePauseSeconds);
    // The fortress may have been touched during the pause, when contacts count.
    if (isStop) break;
    if (art) art->color.a = alpha / EnemyConst::kApparateFade;
    isApparate = true;
    const engine::Vec2 goal = equidistantPoints[i].xy();
    for (;;) {
      const engine::Vec2 to = goal - transform().position().xy();
      if (isStop || to.Length() < EnemyConst::kApparateArrival) break;
      // Aimed anew each frame; the arrival distance ends the leg, as a moving body would hardly
      // hit the exact point.
      body()->SetVelocity(to.Normalized() * EnemyConst::kApparateSpeed);
      co_await engine::NextFrame{};
    }
    StopMoving();
    if (art) art->color.a = alpha;
    isApparate = false;
    // Contacts were ignored on the way: the fortress it ended up touching still counts.
    if (!isTouchTower) {
      if (auto* world = runtime().GetModule<engine::PhysicsWorld>()) {
        for (engine::Collider2D* c : world->OverlapCircleAll(transform().position().xy(), EnemyConst::kApparateArrival,
                                                                 TagText(BattleTag::Fortress))) {
          Fortress(c->gameObject());
          // One touch is enough, and Fortress() has set isStop, which also ends the outer loop.
          break;
        }
      }
    }
  }
  isApparate = false;
  // Without a fortress contact the plain walk takes over again; StopMoving() had left the enemy
  // standing.
  if (!isTouchTower) MoveEnemy(target());
}

}  // namespace idlefort
