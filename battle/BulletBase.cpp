/*
 * Launches a shot and holds what it will do on a hit. MoveBullet turns the shot and gives it a
 * single impulse, with no steering afterwards; the Setup calls load damage and extra effects, and
 * DespawnBullet strips the effects and hands the shot back to the pool. SetupBullet has to come
 * before SetupBounceShot, which scales the damage already stored.
 */
#include "battle/BulletBase.h"

#include <cmath>

#include "battle/BattleTags.h"
#include "battle/BattleView.h"
#include "battle/WeaponConst.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
// Complete type for remapping the trail refs of a copy; drawing goes through BattleView.
#include "engine/render/TrailRenderer.h"

namespace idlefort {

void BulletBase::OnCreate() { rb = gameObject().GetComponent<engine::Rigidbody2D>(); }

void BulletBase::OnCloned(const engine::CloneMap& map) {
  t1 = map.Map(t1);
  t2 = map.Map(t2);
  rb = nullptr;  // the template's body, not ours: looked up again on first use
}

void BulletBase::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& t = static_cast<const BulletBase&>(prefab);
  speed = t.speed;
  damage = t.damage;
  isCritical = t.isCritical;
  isStun = t.isStun;
  timeStun = t.timeStun;
  isKnockback = t.isKnockback;
  isDeadhit = t.isDeadhit;
  bounceShot = t.bounceShot;
  // Old trail points would otherwise be joined to the place where the shot is next used.
  BattleView::ClearTrail(t1.Get());
  BattleView::ClearTrail(t2.Get());
}

engine::Rigidbody2D* BulletBase::Body() {
  // Looked up on first use and kept; it stays null on an object without a body, so callers check
  // it.
  if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
  return rb;
}

engine::Vec3 BulletBase::RotationToward(engine::Vec3 from, engine::Vec3 target) {
  // atan2 of the absolute differences equals atan(|dx| / |dy|) wherever that is defined, gives 90 for a
  // target level with the shot and 0 (not NaN) when the two points coincide.
  const float theta = std::atan2(std::fabs(target.x - from.x), std::fabs(target.y - from.y)) * engine::kRad2Deg;
  // theta is measured from the vertical: from (0, 0) to (3, 4) it is about 36.9 degrees. The cases
  // below mirror that one angle by flips around x or y, or by a half turn.
  const bool below = target.y < from.y;
  if (target.x < 0) return below ? engine::Vec3{0, 0, -theta} : engine::Vec3{0, 0, theta + 180};
  return below ? engine::Vec3{0, 180, -theta} : engine::Vec3{180, 0, theta};
}

void BulletBase::MoveBullet(engine::Vec3 target) {
  engine::Rigidbody2D* body = Body();
  // An impulse adds to the present velocity, so what a reused or bouncing shot still carries is
  // removed first.
  if (body) body->SetVelocity({});
  const engine::Vec3 from = transform().position();
  transform().SetEulerAngles(RotationToward(from, target));
  const engine::Vec2 d = target.xy() - from.xy();
  const float length = d.Length();
  // A target on top of the shot would mean dividing by zero; the direction is then zero and the
  // shot gets no push.
  const engine::Vec2 direction = length < WeaponConst::kMinDirection ? engine::Vec2{} : d / length;
  // For an offset of (3, 4) the direction is (0.6, 0.8), so speed 10 gives an impulse of (6, 8).
  if (body) body->AddImpulse(direction * speed);
}

void BulletBase::DespawnBullet() {
  // Cleared so the next use does not inherit these effects. Damage and the critical flag keep
  // their values until SetupBullet or a template reset.
  isStun = false;
  isKnockback = false;
  isDeadhit = false;
  bounceShot = 0;
  if (t1 || t2) {
    BattleView::ClearTrail(t1.Get());
    BattleView::ClearTrail(t2.Get());
  }
  if (GameManager* gm = GameManager::Instance()) {
    gm->Pooler().Despawn(*this);  // hides it
  } else {
    gameObject().SetActive(false);
  }
}

void BulletBase::OnTriggerEnter(engine::GameObject& other) {
  if (other.CompareTag(TagText(BattleTag::RangeBullet))) DespawnBullet();
}

void BulletBase::SetupBullet(float d, bool isCrit) {
  damage = d;
  isCritical = isCrit;
}

void BulletBase::SetupBounceShot(int n, float percent) {
  bounceShot = n;
  // 50 percent turns 20 damage into 30. The factor multiplies the stored value, so a second call
  // compounds.
  damage *= percent / 100 + 1;
}

void BulletBase::SetupStun(float t) {
  isStun = true;
  timeStun = t;
}

void BulletBase::SetupKnockBack() { isKnockback = true; }
void BulletBase::SetupDeadhit() { isDeadhit = true; }
// Only the count changes, 3 bounces becoming 2; a new course takes another MoveBullet.
void BulletBase::ChangeTarget() { bounceShot -= 1; }

}  // namespace idlefort
