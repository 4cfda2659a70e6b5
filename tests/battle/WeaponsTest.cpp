// Shots, traps, satellites and floating texts on a small headless field: a runtime with a trigger world
// and the application manager's pools, no battle controller (the width falls back to 10). The bombs and
// the placement radii are tested in a whole battle (WeaponsBattleTest.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/BulletBase.h"
#include "battle/SateLlite.h"
#include "battle/TextDamage.h"
#include "battle/Trap.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "core/TestPrefStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeRingCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace idlefort {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kEps = 1e-4f;

class WeaponsTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    rt.AddModule(std::make_unique<engine::PhysicsWorld>());
    rt.CreateObject("GameManager").AddComponent<GameManager>();
  }

  PoolerController& Pools() { return GameManager::Instance()->Pooler(); }
  size_t Idle(const std::string& key) {
    const PoolerController::Pool* p = Pools().Find(key);
    return p ? p->deactiveList.size() : 0;
  }
  void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(std::ceil(s * 60 - 1e-9)); i < n; ++i) rt.Step(1.0 / 60);
  }
  engine::Runtime rt{7};
};

// --- shots ------------------------------------------------------------------------------------------------

TEST(BulletRotation, PointsTheArtByQuadrantOfTheTargetsWorldX) {
  struct Case {
    Vec3 from, target, euler;
  } cases[] = {
      {{0, 0}, {-1, -1}, {0, 0, -45}},                      // left, below
      {{0, 0}, {-1, 1}, {0, 0, 225}},                       // left, above
      {{0, 0}, {1, -std::sqrt(3.0f)}, {0, 180, -30}},       // right, below: θ from the vertical
      {{0, 0}, {std::sqrt(3.0f), 1}, {180, 0, 60}},         // right, above
      {{0, 0}, {-2, 0}, {0, 0, 270}},                       // level counts as above
      {{3, 0}, {1, 1}, {180, 0, 63.434948f}},               // left of the shot but right of the origin
      {{2, 3}, {2, 3}, {180, 0, 0}},                        // coinciding: θ 0, never NaN
  };
  for (const Case& c : cases) {
    const Vec3 e = BulletBase::RotationToward(c.from, c.target);
    EXPECT_NEAR(e.x, c.euler.x, kEps) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(e.y, c.euler.y, kEps) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(e.z, c.euler.z, kEps) << c.target.x << "," << c.target.y;
  }
}

TEST_F(WeaponsTest, ShotFliesStraightAndReturnsToThePoolAtTheBoundaryWithItsFlagsCleared) {
  GameObject& tpl = rt.CreateTemplate("Shot");
  tpl.SetTag("Bullet");
  auto& proto = tpl.AddComponent<BulletBase>();
  proto.poolingKey = "Shot";
  proto.speed = 6;
  tpl.AddComponent<engine::Rigidbody2D>().SetMass(2);
  tpl.AddComponent<engine::CircleCollider2D>(0.1f).SetTrigger(true);
  GameObject& edge = rt.CreateObject("Edge");
  edge.SetTag("RangeBullet");
  edge.AddComponent<engine::EdgeRingCollider2D>().SetRectangle(8, 8);

  BulletBase* shot = Pools().Spawn(proto);
  shot->damage = 12;
  shot->SetupStun(0.5f);
  shot->SetupKnockBack();
  shot->SetupDeadhit();
  shot->SetupBounceShot(2, 50);
  EXPECT_FLOAT_EQ(shot->damage, 18);
  auto* body = shot->gameObject().GetComponent<engine::Rigidbody2D>();
  body->SetVelocity({5, 5});  // a stale velocity from an earlier flight is dropped
  shot->MoveBullet({3, 4, 0});
  EXPECT_NEAR(body->velocity().x, 6.0f / 2 * 0.6f, kEps);  // impulse 6 on mass 2, toward (0.6, 0.8)
  EXPECT_NEAR(body->velocity().y, 6.0f / 2 * 0.8f, kEps);

  Seconds(0.5);
  ASSERT_TRUE(shot->gameObject().activeSelf());
  const Vec3 p = shot->transform().position();
  EXPECT_NEAR(p.x * 0.8f, p.y * 0.6f, 1e-3f);  // still on the line toward the target

  Seconds(1.5);  // about 1.33 s to the edge at y = 4
  EXPECT_FALSE(shot->gameObject().activeSelf());
  EXPECT_EQ(Idle("Shot"), 1u);
  EXPECT_FALSE(shot->isStun);
  EXPECT_FALSE(shot->isKnockback);
  EXPECT_FALSE(shot->isDeadhit);
  EXPECT_EQ(shot->bounceShot, 0);

  // Reused, and aimed at the point it stands on: no push, no NaN.
  BulletBase* again = Pools().Spawn(proto);
  ASSERT_EQ(again, shot);
  again->transform().SetPosition({1, 1, 0});
  again->MoveBullet({1, 1, 0});
  EXPECT_EQ(body->velocity(), Vec2(0, 0));
  EXPECT_FALSE(std::isnan(again->transform().eulerAngles().z));
}

// --- traps ----------------------------------------------------------------------------------------

TEST_F(WeaponsTest, TrapDimsWhileRechargingAndTouchesMeanwhileDoNotRestartIt) {
  struct Case {
    float alpha, dimmed, rearmed;
  } cases[] = {{1.0f, 0.25f, 1.0f}, {0.2f, 0.05f, 0.8f}, {0.5f, 0.125f, 1.0f}};
  for (const Case& c : cases) {
    rt.BeginBuild();  // as in a scene: designer values are in place when the trap is created
    GameObject& o = rt.CreateObject("Trap");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.color = {1, 0.5f, 0.25f, c.alpha};
    auto& trap = o.AddComponent<Trap>();
    trap.hi = engine::Ref<engine::SpriteRenderer>(&sprite);
    rt.EndBuild();
    trap.Init(2, 30, 0.5f);
    ASSERT_TRUE(trap.isGrow);

    trap.Collider();
    EXPECT_FALSE(trap.isGrow);
    EXPECT_NEAR(sprite.color.a, c.dimmed, kEps);
    EXPECT_EQ(sprite.color.r, 1);
    Seconds(0.5);
    trap.Collider();  // touched while recharging
    Seconds(1.45);
    EXPECT_FALSE(trap.isGrow);
    Seconds(0.1);  // 2 s after the first touch, not after the second
    EXPECT_TRUE(trap.isGrow) << c.alpha;
    EXPECT_NEAR(sprite.color.a, c.rearmed, kEps) << c.alpha;
    trap.Collider();
    Seconds(0.6);  // a recharge restarted by the touch at 0.5 s would re-arm it at 2.5 s
    EXPECT_FALSE(trap.isGrow);

    // Hidden mid-recharge (its routine stopped): it comes back armed, not stuck dimmed.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_TRUE(trap.isGrow);
    EXPECT_NEAR(sprite.color.a, c.rearmed, kEps);
  }
}

// --- satellites -----------------------------------------------------------------------------------------------

TEST(SatelliteRadius, DrawsWithinAnEighthOfTheWidthAndTheFiringRadius) {
  engine::Random rng(3);
  const float size = 7.2f, attackRange = 40;
  const float lo = size * 0.125f, hi = attackRange * size / 100 - 0.1f;
  float least = hi, most = lo;
  for (int i = 0; i < 2000; ++i) {
    const float r = SateLlite::DrawRadius(rng, size, attackRange);
    ASSERT_GE(r, lo);
    ASSERT_LE(r, hi);
    least = std::min(least, r);
    most = std::max(most, r);
  }
  EXPECT_LT(least, lo + 0.05f);
  EXPECT_GT(most, hi - 0.05f);
}

TEST_F(WeaponsTest, SatelliteMovesItsDroneOutThenOrbitsUprightAndChangesPace) {
  GameObject& fortress = rt.CreateObject("Fortress");
  fortress.transform().SetPosition({0.5f, 1, 0});
  GameObject& tpl = rt.CreateTemplate("Satellite");
  auto& proto = tpl.AddComponent<SateLlite>();
  proto.poolingKey = "Satellite";
  GameObject& droneObj = rt.CreateObject("Drone", &tpl);
  droneObj.SetTag("Satellite");
  proto.drone = engine::Ref<DroneController>(&droneObj.AddComponent<DroneController>());

  SateLlite* s = Pools().Spawn(proto);
  s->centerPoint = fortress.ref();
  s->SetupDrone(25, 1.5f);
  DroneController* drone = s->drone.Get();
  ASSERT_NE(drone, nullptr);
  ASSERT_NE(&drone->gameObject(), &droneObj) << "the copy's own drone";
  EXPECT_EQ(drone->damage, 25);
  EXPECT_EQ(drone->timeStun, 1.5f);

  const Vec2 c{0.5f, 1};
  Seconds(1.0 / 60);
  EXPECT_GE(s->speed, 1.8f);
  EXPECT_LE(s->speed, 2.0f);
  EXPECT_FALSE(s->orbiting);
  Seconds(1.05);
  ASSERT_TRUE(s->orbiting);
  const float r = s->rotationRadius;
  EXPECT_NEAR(Vec2::Distance(drone->transform().position().xy(), c), r, 1e-3f);

  const float before = s->orbitAngle;
  Seconds(0.5);
  EXPECT_NEAR(s->orbitAngle - before, s->speed * 0.5f, 0.05f);
  const Vec3 p = drone->transform().position();
  EXPECT_NEAR(Vec2::Distance(p.xy(), c), r, 1e-3f);
  EXPECT_NEAR(std::atan2(p.y - c.y, p.x - c.x), s->orbitAngle, 1e-3f);
  EXPECT_NEAR(drone->transform().eulerAngles().z, 0, 1e-3f);

  // Within 89 s the change comes due: the drone is put back at angle 0 on the radius of that moment.
  const float speed = s->speed;
  Seconds(90);
  EXPECT_NE(s->speed, speed);
  EXPECT_FALSE(s->isChage);
}

// --- floating texts ---------------------------------------------------------------------------------------------

TEST_F(WeaponsTest, TextJumpsToItsPointThenGoesBackToThePool) {
  GameObject& tpl = rt.CreateTemplate("Text");
  auto& proto = tpl.AddComponent<TextDamage>();
  proto.poolingKey = "Text";
  TextDamage* t = Pools().Spawn(proto);
  t->transform().SetPosition({0, 0, 2});
  t->DojumpText({2, 1}, engine::Curve::Linear01());

  Seconds(0.5);
  const Vec3 mid = t->transform().position();
  EXPECT_NEAR(mid.x, 1, 0.05f);
  EXPECT_GT(mid.y, 0.5f + 1.4f);  // at the top of a 1.5 hop
  Seconds(0.55);
  EXPECT_FALSE(t->gameObject().activeSelf());
  EXPECT_EQ(Idle("Text"), 1u);
  const Vec3 end = t->transform().position();
  EXPECT_NEAR(end.x, 2, kEps);
  EXPECT_NEAR(end.y, 1, kEps);
  EXPECT_EQ(end.z, 2);
}

}  // namespace
}  // namespace idlefort
