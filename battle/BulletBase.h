#pragma once
// An aimed shot: fired by the fortress at enemies (tag "Bullet"), by tower skills, and by enemy archers
// at the fortress (tag "BulletEnemy"). It flies in a straight line after one launch impulse; the enemy
// (or the fortress) it touches reads its fields and hands it back to the pool. A shot that reaches the
// battlefield's boundary (tag "RangeBullet") goes back to the pool by itself.
#include "core/PoolObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

namespace idlefort {

class BulletBase : public engine::Cloneable<BulletBase, PoolObject> {
public:
  // Designer-set.
  engine::Ref<engine::TrailRenderer> t1, t2;  // trails; either may be absent
  float speed = 1;                            // strength of the launch impulse

  float damage = 0;
  bool isCritical = false;
  bool isStun = false;
  float timeStun = 0;  // seconds
  bool isKnockback = false;
  bool isDeadhit = false;
  int bounceShot = 0;  // further enemies it may fly on to

  // Launches the shot toward a world point: velocity zero, art turned toward it, one impulse of
  // `speed` along the unit direction (none when closer than 0.00001). Needs a Rigidbody2D on the shot's
  // object; without one only the art turns.
  void MoveBullet(engine::Vec3 target);
  // Clears isStun, isKnockback, isDeadhit and bounceShot and the trails, hides the shot and hands it
  // back to its pool. Damage, the critical flag and timeStun are left for the next shooter to set.
  void DespawnBullet();

  void SetupBullet(float damage, bool isCrit);
  // bounceShot = n and the damage grows by `percent` percent.
  void SetupBounceShot(int n, float percent);
  void SetupStun(float t);
  void SetupKnockBack();
  void SetupDeadhit();
  // One bounce used up (bounceShot − 1).
  void ChangeTarget();

  // The art's Euler angles (degrees) that point a shot at `from` toward `target`, with
  // θ = atan2(|dx|, |dy|): the target left of the origin gives (0, 0, −θ) when it is below `from`, else
  // (0, 0, θ + 180); right of it (x ≥ 0), (0, 180, −θ) below, else (180, 0, θ). The sign test is on the
  // target's world x because the fortress stands at the origin. Coinciding points give θ = 0.
  static engine::Vec3 RotationToward(engine::Vec3 from, engine::Vec3 target);

  void OnCreate() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  // The template's speed, damage and effect flags; trails cleared.
  void ResetToTemplate(const PoolObject& prefab) override;

  engine::Rigidbody2D* Body();
  engine::Rigidbody2D* rb = nullptr;  // cached from the shot's own object
};

}  // namespace idlefort
