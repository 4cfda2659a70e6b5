#pragma once
// Satellites orbit the fortress for the rest of the battle; enemies touching the drone (the child tagged
// "Satellite") take its damage and a stun. Their radius and orbit speed change every 60 to 89 seconds.
//
// The orbit is done in code: the satellite object stands at the fortress and turns about z at `speed`
// radians per second of game time, carrying the drone at its local offset; the drone keeps its picture
// upright. The orbit starts when the drone's 1 s placement animation ends. A satellite is placed when it
// starts, and a reused one (which does not start again) in its first update.
#include "core/PoolObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Random;
}

namespace idlefort {

class DroneController : public engine::Cloneable<DroneController> {
public:
  float damage = 0;
  float timeStun = 0;  // seconds
  // Keeps the drone's picture upright while it orbits (world rotation zero, after the orbit's turn).
  void LateUpdate() override;
};

class SateLlite : public engine::Cloneable<SateLlite, PoolObject> {
public:
  engine::Ref<DroneController> drone;  // the drone child (found among the children when unset)
  engine::Ref<engine::GameObject> centerPoint;  // the fortress
  float speed = 1;  // orbit speed (radians per second of game time)
  float rotationRadius = 0;
  float posX = 0, posY = 0, angle = 0;  // angle stays 0
  float size = 0;                       // the battlefield's visible width
  bool isChage = false;                 // a radius change is due
  bool orbiting = false;                // the orbit motion is on
  float orbitAngle = 0;                 // radians turned so far

  // Stores both on the drone.
  void SetupDrone(float damage, float timeStun);

  // An orbit radius drawn in [size × 0.125, attackRange × size / 100 − 0.1] (attackRange: the
  // unmodified Attack_Range stat, so the upper end is just inside the firing radius before equipment
  // and lab).
  static float DrawRadius(engine::Random& rng, float size, float attackRange);

  void Start() override;
  // A satellite shown again after being hidden restarts its radius-change routine.
  void OnShow() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  // The template's values and its drone's, unplaced and not orbiting.
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  // Places the satellite at the fortress and sends the drone out to its orbit (the start of its life).
  void Place();
  engine::Routine ChageValue(bool isUpdate);
  float DrawRadius();
  engine::Vec3 Centre() const;
  DroneController* Drone();
  bool placed_ = false;
};

}  // namespace idlefort
