/*
 * Carries an enemy through one pooled life: stats, walk, contacts, damage, and death with or
 * without a reward. SetupStats comes before MoveEnemy, because the push uses the speed just set.
 * Contacts enter through HandleContact, which picks a handler by tag; a damaging hit then ends
 * either in DieEnemy or in ApplyBar, which lowers health and bar. Stun, knockback, poison and
 * strikes run as routines beside this, and the first two end by calling MoveEnemy with the
 * remembered _target.
 */
#include "battle/EnemyBase.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleTags.h"
#include "battle/BattleView.h"
#include "battle/Bomb.h"
#include "battle/BulletBase.h"
#include "battle/EnemyConst.h"
#include "battle/FrozenBomb.h"
#include "battle/GamePlay.h"
#include "battle/SateLlite.h"
#include "battle/SetSpineEnemy.h"
#include "battle/Trap.h"
#include "battle/UIGamePlay.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace idlefort {

namespace {
// The damage number of a hit, as the HUD shows it: no decimals.
std::string DamageText(float d) { return BattleView::Fixed(d, 0); }
}  // namespace

void EnemyBase::OnCreate() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  spine_ = gameObject().GetComponent<SetSpineEnemy>();
  TakeCreationValues();
}

// DieBase puts healthMax, speedStart and maxSize back, so this must run while health, speed and
// the bar's width still hold the template's values, before SetupStats.
void EnemyBase::TakeCreationValues() {
  isExplosive = false;
  isBoss = false;
  healthMax = health;
  speedStart = speed;
  if (auto* bar = percent.Get()) maxSize = bar->transform().localScale().x;
}

void EnemyBase::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& t = static_cast<const EnemyBase&>(prefab);
  speed = t.speed;
  health = t.health;
  attack = t.attack;
  shotDamage = t.shotDamage;
  sliver = t.sliver;
  gold = t.gold;
  crystal = t.crystal;
  isStealth = t.isStealth;
  merge = t.merge;
  isDie = t.isDie;
  isStunned = t.isStunned;
  isTouchTower = t.isTouchTower;
  idEnemy = t.idEnemy;
  spawnHealth = t.spawnHealth;
  TakeCreationValues();  // after the pool restored the bar's scale
  _target = {};
  poi = {};
  if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!spine_) spine_ = gameObject().GetComponent<SetSpineEnemy>();
  const SetSpineEnemy* look = t.gameObject().GetComponent<SetSpineEnemy>();
  if (spine_ && look) spine_->ResetLook(*look);
}

void EnemyBase::OnCloned(const engine::CloneMap& map) {
  percent = map.Map(percent);
  process = map.Map(process);
  fxPosion = map.Map(fxPosion);
  snow = map.Map(snow);
  Anim = map.Map(Anim);
}

// Only health, attack and shotDamage grow with the wave: at waveIncrease 1.5 a kind with 200
// health starts with 300, while its speed and rewards stay as listed. Clearing isDie and
// isTouchTower lets a reused copy die and walk again.
void EnemyBase::SetupStats(const DataEnemyElement& kind, bool boss, float waveIncrease) {
  speed = kind.speed;
  health = kind.health * waveIncrease;
  attack = kind.attack * waveIncrease;
  shotDamage = kind.shotDamage * waveIncrease;
  sliver = kind.sliver;
  gold = kind.gold;
  crystal = kind.crystal;
  isBoss = boss;
  isDie = false;
  idEnemy = kind.nameSpine;
  BattleView::HideEffect(snow.Get());
  isTouchTower = false;
  // A pooled copy may have died stunned; it starts unstunned.
  isStunned = true;
  spawnHealth = health;
}

void EnemyBase::StopMoving() {
  if (rb) rb->SetVelocity({});
}

// Remembers the target even when no push follows, because the ends of stun, snow and knockback
// relaunch toward it. An enemy already at the fortress gets no push. With a null target the
// direction stays zero and the enemy stands still.
void EnemyBase::MoveEnemy(engine::GameObject* target) {
  BattleView::HideEffect(fxPosion.Get());
  _target = engine::Ref<engine::GameObject>(target);
  if (isTouchTower || !rb) return;
  // Cleared first, so that a relaunch replaces the old motion instead of adding to it.
  rb->SetVelocity({});
  engine::Vec2 dir;
  if (target) {
    const engine::Vec2 d = target->transform().position().xy() - transform().position().xy();
    if (d.Length() >= EnemyConst::kMinDirection) dir = d.Normalized();
  }
  rb->AddImpulse(dir * speed);
}

void EnemyBase::RotateFocusFortress(bool isRotate) {
  if (auto* art = Anim.Get()) art->transform().SetLocalEulerAngles({0, isRotate ? EnemyConst::kTurnDegrees : 0.0f, 0});
}

void EnemyBase::SnowFx() {
  BattleView::ShowEffect(snow.Get());
  StopMoving();
}

void EnemyBase::OffSnowFx() {
  BattleView::HideEffect(snow.Get());
  MoveEnemy(_target.Get());
}

// --- contacts -----------------------------------------------------------------------------------------------

void EnemyBase::OnTriggerEnter(engine::GameObject& other) { HandleContact(other); }

void EnemyBase::HandleContact(engine::GameObject& other) {
  const std::optional<BattleTag> tag = TagOf(other.tag());
  if (!tag) return;
  switch (*tag) {
    case BattleTag::Fortress: Fortress(other); break;
    case BattleTag::Bullet: Bullet(other); break;
    case BattleTag::Satellite: Satellite(other); break;
    case BattleTag::Bomb: HitBomb(other); break;
    case BattleTag::PoisonBomb: HitPoisonBomb(other); break;
    case BattleTag::FrozenBomb: HitFrozenBomb(other); break;
    case BattleTag::Trap: {
      Trap* trap = other.GetComponent<Trap>();
      if (!trap) return;
      trap->Collider();
      ShowDamage(trap->damage, EnemyConst::kTextOrdinary);
      if (health - trap->damage <= 0) {
        DieEnemy();
      } else {
        if (gameObject().activeInHierarchy()) StartRoutine(StunTimer(trap->stunTime));
        ApplyBar(trap->damage);
      }
      break;
    }
    case BattleTag::Enemy: {
      EnemyBase* blast = other.GetComponent<EnemyBase>();
      if (blast && blast->isExplosive) TakeDamage(blast->attack);
      break;
    }
    case BattleTag::SkillDamage: TakeDamage(EnemyConst::kSkillDamage); break;
    default: break;  // rings and boundaries are the variants' business
  }
}

void EnemyBase::ShowDamage(float d, int kind) {
  if (auto* hud = UIGamePlay::Instance()) hud->GetTextDamage(transform().position(), DamageText(d), kind);
}

void EnemyBase::TakeDamage(float d) {
  ShowDamage(d, EnemyConst::kTextOrdinary);
  ApplyDamage(d);
}

// Health that would land exactly on zero counts as death: at 50 health a hit of 50 kills, while a
// hit of 49 leaves 1.
void EnemyBase::ApplyDamage(float d) {
  if (health - d <= 0) {
    DieEnemy();
    return;
  }
  ApplyBar(d);
}

// Callers here have already ruled out death. The bar's width follows the share of spawnHealth
// left: 300 at setup, 200 now and a hit of 50 leaves 150, a share of 0.5, so half of maxSize.
void EnemyBase::ApplyBar(float d) {
  if (auto* bar = process.Get()) bar->SetActive(true);
  health -= d;
  if (auto* p = percent.Get()) {
    const float share = spawnHealth > 0 ? std::clamp(health / spawnHealth, 0.0f, 1.0f) : 0.0f;
    engine::Vec3 s = p->transform().localScale();
    s.x = maxSize * share;
    p->transform().SetLocalScale(s);
  }
}

void EnemyBase::Fortress(engine::GameObject& other) {
  (void)other;
  // MoveEnemy checks this flag, so a stun or knockback that ends later can't launch the enemy
  // again.
  isTouchTower = true;
  StopMoving();
  if (GamePlay* gp = GamePlay::Instance()) {
    const float back = gp->DamageReturn(attack);
    if (back > 0) {
      ShowDamage(back, EnemyConst::kTextOrdinary);
      health -= back;  // no death check: the next hit settles it
    }
  }
  if (gameObject().activeInHierarchy()) StartRoutine(Strike());
}

// The first strike lands at once, the next ones a second apart for as long as UpdateHealth returns
// 1. Without a GamePlay the loop ends after one wait.
engine::Routine EnemyBase::Strike() {
  for (;;) {
    if (!gameObject().activeInHierarchy()) co_return;
    GamePlay* gp = GamePlay::Instance();
    const int again = gp ? gp->UpdateHealth(attack) : 0;
    co_await engine::WaitSeconds(EnemyConst::kStrikeSeconds);
    if (again != 1) co_return;
  }
}

// The shot is passed on or returned to its pool whether or not this enemy survives. Its effect
// fields are used before that, since DespawnBullet clears them.
void EnemyBase::Bullet(engine::GameObject& other) {
  BulletBase* b = other.GetComponent<BulletBase>();
  if (!b) return;
  ShowDamage(b->damage, b->isCritical ? EnemyConst::kTextCritical : EnemyConst::kTextOrdinary);
  // An instant kill shows healthMax as a second number and ignores how much damage the shot does.
  // A boss goes on to the ordinary damage check.
  if (!isBoss && b->isDeadhit) {
    if (auto* hud = UIGamePlay::Instance()) {
      hud->GetTextDamage(transform().position(), DamageText(healthMax), EnemyConst::kTextInstantKill);
    }
    DieEnemy();
  } else if (health - b->damage <= 0) {
    DieEnemy();
  } else {
    if (b->isStun) StartRoutine(StunTimer(b->timeStun));
    if (b->isKnockback) StartRoutine(Knockback());
    ApplyBar(b->damage);
  }
  // Bounce: on to the enemy nearest the fortress within kBounceRadius of it, other than this one.
  if (b->bounceShot <= 0) {
    b->DespawnBullet();
  } else {
    EnemyBase* next = nullptr;
    float best = 0;
    engine::GameObject* centre = _target.Get();
    auto* world = runtime().GetModule<engine::PhysicsWorld>();
    if (centre && world) {
      const engine::Vec2 c = centre->transform().position().xy();
      for (engine::Collider2D* col : world->OverlapCircleAll(c, EnemyConst::kBounceRadius, TagText(BattleTag::Enemy))) {
        auto* e = col->gameObject().GetComponent<EnemyBase>();
        if (!e || e == this || e->isStealth || !e->gameObject().activeInHierarchy()) continue;
        const float d = (e->transform().position().xy() - c).SqrLength();
        if (!next || d < best) {
          next = e;
          best = d;
        }
      }
    }
    if (!next) {
      b->DespawnBullet();
    } else {
      b->MoveBullet(next->transform().position());
      // With bounceShot at 2 the shot flies on twice, 2 to 1 to 0, and the third enemy it hits
      // sends it to the pool.
      b->bounceShot -= 1;
    }
  }
  // The first shot to hit while the profile's flag is unset calls SetTutorial; setting the flag to
  // 1 keeps later hits from repeating it.
  if (GameManager* gm = GameManager::Instance(); gm && !gm->Profile().GetTutInGame()) {
    if (auto* hud = UIGamePlay::Instance()) hud->SetTutorial();
    gm->Profile().SetTutInGame(1);
  }
}

void EnemyBase::Satellite(engine::GameObject& other) {
  DroneController* drone = other.GetComponent<DroneController>();
  if (!drone) return;
  ShowDamage(drone->damage, EnemyConst::kTextOrdinary);
  if (health - drone->damage <= 0) {
    DieEnemy();
    return;
  }
  // isStunned is true while the enemy is free to move, so a satellite hit during a stun does its
  // damage but starts no second timer.
  if (isStunned) StartRoutine(StunTimer(drone->timeStun));
  ApplyBar(drone->damage);
}

void EnemyBase::HitBomb(engine::GameObject& other) {
  Bomb* bomb = other.GetComponent<Bomb>();
  if (!bomb) return;
  ShowDamage(bomb->damage, EnemyConst::kTextOrdinary);
  if (!bomb->isExplosive) bomb->Explosive();
  ApplyDamage(bomb->damage);
  bomb->DestroyBomb();
}

void EnemyBase::HitPoisonBomb(engine::GameObject& other) {
  Bomb* bomb = other.GetComponent<Bomb>();
  if (!bomb) return;
  BattleView::ShowEffect(fxPosion.Get());
  ShowDamage(bomb->damage, EnemyConst::kTextOrdinary);
  if (!bomb->isExplosive) bomb->Explosive();
  // The handle is kept in poi so that Die and DieRewarded can stop the ticks before the copy is
  // pooled.
  if (gameObject().activeInHierarchy()) poi = StartRoutine(PoisonRoutine(bomb->damage));
  bomb->DestroyBomb();
}

// The first tick hits at once, then one follows every kPoisonTickSeconds. Each goes through
// TakeDamage, so a tick can kill and pay the reward.
engine::Routine EnemyBase::PoisonRoutine(float damage) {
  for (;;) {
    if (health <= 0) co_return;
    TakeDamage(damage);
    co_await engine::WaitSeconds(EnemyConst::kPoisonTickSeconds);
  }
}

// Only a touch that sets the bomb off does damage; touching one already exploding just slows.
// Slows multiply: at speed 2 a slow of 30 gives 1.4, and another 30 gives 0.98.
void EnemyBase::HitFrozenBomb(engine::GameObject& other) {
  FrozenBomb* bomb = other.GetComponent<FrozenBomb>();
  if (!bomb) return;
  if (!bomb->isExplosive) {
    ShowDamage(bomb->damage, EnemyConst::kTextOrdinary);
    bomb->Explosive();
    ApplyDamage(bomb->damage);
  }
  // After a fatal hit DieBase has already restored the speed for the pool, so it must not be
  // slowed or relaunched here.
  if (!isDie) {
    // A slow of 100 % or more stops the enemy; it never walks backwards.
    speed *= std::max(0.0f, (100 - bomb->slow) / 100);
    MoveEnemy(_target.Get());
  }
  bomb->DestroyBomb();
}

engine::Routine EnemyBase::StunTimer(float duration) {
  isStunned = false;
  StopMoving();
  co_await engine::WaitSeconds(duration);
  isStunned = true;
  MoveEnemy(_target.Get());
}

// Drifts back at 0.2 units per second for 0.5 seconds, about 0.1 units, then relaunches the walk.
// The minus sign turns the direction to the target into one away from it.
engine::Routine EnemyBase::Knockback() {
  if (rb && _target) {
    const engine::Vec2 d = _target->transform().position().xy() - transform().position().xy();
    rb->SetVelocity(d.Normalized() * -EnemyConst::kKnockbackSpeed);
  }
  co_await engine::WaitSeconds(EnemyConst::kKnockbackSeconds);
  StopMoving();
  MoveEnemy(_target.Get());
}

// --- deaths -------------------------------------------------------------------------------------------------

void EnemyBase::Die() {
  if (isDie) return;
  poi.Stop();
  DieBase();
}

void EnemyBase::DieEnemy() { DieRewarded(true); }

void EnemyBase::DieEnemyMerge() { DieRewarded(false); }

void EnemyBase::DieRewarded(bool countKill) {
  if (isDie) return;
  // Read before DieBase gives the object back to the pool, so that the HUD gets the place of
  // death.
  const engine::Vec3 where = transform().position();
  poi.Stop();
  DieBase();
  // From here on the check at the top stops a second contact from counting the kill and paying
  // again.
  isDie = true;
  BattleView::PlaySound(ESound::ENEMYDIE);
  if (GamePlay* gp = GamePlay::Instance(); gp && countKill) gp->UpdatePercent();
  if (auto* hud = UIGamePlay::Instance()) hud->UpdateAsset(sliver, static_cast<float>(gold), where);
}

// The part both kinds of death share. It restores full health, speed and bar width before the
// object leaves play, and pays nothing itself.
void EnemyBase::DieBase() {
  health = healthMax;
  speed = speedStart;
  if (auto* p = percent.Get()) {
    engine::Vec3 s = p->transform().localScale();
    s.x = maxSize;
    p->transform().SetLocalScale(s);
  }
  if (auto* bar = process.Get()) bar->SetActive(false);
  StopMoving();
  if (GameManager* gm = GameManager::Instance()) {
    gm->Pooler().Despawn(*this);
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace idlefort
