/*
 * Sends a drone out from the fortress and swings it round by turning the satellite's own
 * transform, with a new radius and speed drawn at random intervals. Place begins a life: it draws
 * the first values, centres the satellite and lets a tween carry the drone out before orbiting is
 * switched on. ChageValue is the timer: after its wait it raises isChage, and the next Update
 * draws new values and starts the timer again. placed_ is false while a satellite still has to be
 * placed.
 */
#include "battle/SateLlite.h"

#include <cmath>

#include "battle/GamePlay.h"
#include "battle/WeaponConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"

namespace idlefort {

// --- DroneController --------------------------------------------------------------------------------------

void DroneController::LateUpdate() { transform().SetEulerAngles({0, 0, 0}); }

// --- SateLlite --------------------------------------------------------------------------------------------

void SateLlite::OnCloned(const engine::CloneMap& map) {
  drone = map.Map(drone);
  centerPoint = map.Map(centerPoint);
}

DroneController* SateLlite::Drone() {
  // Looked up once and then kept in drone; a null result means no drone child, and the callers
  // skip the drone's part.
  if (!drone) drone = engine::Ref<DroneController>(gameObject().GetComponentInChildren<DroneController>(true));
  return drone.Get();
}

void SateLlite::SetupDrone(float damage, float timeStun) {
  if (DroneController* d = Drone()) {
    d->damage = damage;
    d->timeStun = timeStun;
  }
}

engine::Vec3 SateLlite::Centre() const {
  const engine::GameObject* c = centerPoint.Get();
  return c ? c->transform().position() : transform().position();
}

float SateLlite::DrawRadius(engine::Random& rng, float size, float attackRange) {
  // With size 8 and attackRange 50 the draw lies between 8 × 0.125 = 1 and 50 × 8 / 100 − 0.1 =
  // 3.9.
  return rng.Range(size * WeaponConst::kSatelliteMinRadius,
                   attackRange * size / WeaponConst::kRangeToRadius - WeaponConst::kSatelliteRadiusMargin);
}

float SateLlite::DrawRadius() {
  GamePlay* gp = GamePlay::Instance();
  const float attackRange = gp ? gp->Stat(GameStats::Attack_Range) : 0.0f;
  return DrawRadius(runtime().random(), size, attackRange);
}

void SateLlite::ResetToTemplate(const PoolObject& prefab) {
  PoolObject::ResetToTemplate(prefab);
  const auto& t = static_cast<const SateLlite&>(prefab);
  centerPoint = t.centerPoint;
  speed = t.speed;
  rotationRadius = t.rotationRadius;
  posX = t.posX;
  posY = t.posY;
  angle = t.angle;
  size = t.size;
  isChage = t.isChage;
  orbiting = t.orbiting;
  orbitAngle = t.orbitAngle;
  placed_ = false;
  const DroneController* td = t.drone.Get();
  if (!td) td = t.gameObject().GetComponentInChildren<DroneController>(true);
  // Just the numbers are copied: drone has to keep pointing at this satellite's own child, not at
  // the template's.
  if (DroneController* d = Drone(); d && td) {
    d->damage = td->damage;
    d->timeStun = td->timeStun;
  }
}

void SateLlite::Start() { Place(); }

void SateLlite::Place() {
  // Set before the radius is drawn, because DrawRadius reads size.
  size = GamePlay::FieldWidth();
  rotationRadius = DrawRadius();
  isChage = false;
  angle = 0;
  StartRoutine(ChageValue(false));
  speed = runtime().random().Range(WeaponConst::kSatelliteMinSpeed, WeaponConst::kSatelliteMaxSpeed);

  const engine::Vec3 c = Centre();
  transform().SetPosition(c);
  // The turn goes back to zero before the drone moves out along +x, so its place agrees with
  // orbitAngle 0 when the orbit begins.
  transform().SetEulerAngles({0, 0, 0});
  orbitAngle = 0;
  orbiting = false;
  placed_ = true;
  if (DroneController* d = Drone()) {
    // A Ref instead of `this`: if the satellite is gone when the tween ends, the callback does
    // nothing.
    engine::Ref<SateLlite> self(this);
    engine::tween::Move(d->gameObject(), {c.x + rotationRadius, c.y, c.z}, WeaponConst::kDronePlaceSeconds)
        .OnComplete([self] {
          if (SateLlite* s = self.Get()) s->orbiting = true;
        });
  } else {
    orbiting = true;
  }
}

void SateLlite::OnShow() {
  // An unplaced satellite gets its timer from Place; starting one here as well would leave two
  // running.
  if (placed_) StartRoutine(ChageValue(false));
}

void SateLlite::Update() {
  if (!placed_) Place();
  if (orbiting) {
    // Keeps the angle within one turn, so the float stays precise in a long battle: 6.2 + 0.2 =
    // 6.4 becomes about 0.117 radians, the same direction.
    orbitAngle = std::fmod(orbitAngle + speed * static_cast<float>(engine::Time::deltaTime()),
                           2 * 3.14159265358979f);
    transform().SetLocalEulerAngles({0, 0, orbitAngle * engine::kRad2Deg});
  }
  if (isChage) {
    const float next = DrawRadius();
    engine::tween::To([this] { return rotationRadius; }, [this](float r) { rotationRadius = r; }, next,
                      WeaponConst::kSatelliteRadiusSeconds)
        .SetTarget(gameObject());
    speed = runtime().random().Range(WeaponConst::kSatelliteMinSpeed, WeaponConst::kSatelliteMaxSpeed);
    // Cleared in the same frame, or each later Update would start another tween and another timer.
    isChage = false;
    StartRoutine(ChageValue(true));
  }
}

engine::Routine SateLlite::ChageValue(bool isUpdate) {
  if (isUpdate) {
    if (DroneController* d = Drone()) {
      const engine::Vec3 c = Centre();
      posX = c.x + rotationRadius * std::cos(angle);
      posY = c.y + rotationRadius * std::sin(angle);
      d->transform().SetPosition({posX, posY, c.z});
    }
  }
  co_await engine::WaitSeconds(
      runtime().random().Range(WeaponConst::kSatelliteChangeMin, WeaponConst::kSatelliteChangeMax));
  isChage = true;
}

}  // namespace idlefort
