#pragma once
// Physics layers of the battlefield and which of them touch. Pairs that can never matter are switched
// off so the trigger world never enumerates them (a late wave piles a thousand enemies on each other).
#include "engine/physics/PhysicsWorld.h"

namespace idlefort::BattleLayers {

inline constexpr int kDefault = 0;
inline constexpr int kEnemy = 1;       // enemies (tag "Enemy")
inline constexpr int kShot = 2;        // the fortress's shots (tag "Bullet")
inline constexpr int kEnemyShot = 3;   // archers' shots (tag "BulletEnemy")
inline constexpr int kWeapon = 4;      // bombs, traps, satellites, skill areas
inline constexpr int kArea = 5;        // the fortress and the rings centred on it
inline constexpr int kBoundary = 6;    // the battlefield's edge (tag "RangeBullet")
inline constexpr int kBlast = 7;       // an exploding enemy, which reaches the other enemies

inline void Configure(engine::PhysicsWorld& world) {
  const int all[] = {kDefault, kEnemy, kShot, kEnemyShot, kWeapon, kArea, kBoundary, kBlast};
  for (int a : all)
    for (int b : all) world.SetLayerCollision(a, b, false);
  world.SetLayerCollision(kEnemy, kShot, true);
  world.SetLayerCollision(kEnemy, kWeapon, true);
  world.SetLayerCollision(kEnemy, kArea, true);
  world.SetLayerCollision(kEnemy, kBlast, true);
  world.SetLayerCollision(kShot, kBoundary, true);
  world.SetLayerCollision(kEnemyShot, kArea, true);
  world.SetLayerCollision(kEnemyShot, kBoundary, true);
}

}  // namespace idlefort::BattleLayers
