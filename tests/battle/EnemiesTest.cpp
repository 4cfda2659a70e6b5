// Enemies: the hits they take, their deaths, and each variant's own rule.
#include "battle/BattleFixture.h"

#include "battle/BulletBase.h"
#include "battle/EnemyVariants.h"
#include "battle/FortressController.h"
#include "battle/FrozenBomb.h"
#include "battle/SetSpineEnemy.h"
#include "engine/physics/Rigidbody2D.h"

namespace idlefort::test {
namespace {

// The constructor edits the tables before Start() builds the battle from them. A test therefore
// calls Begin() first and then places exactly the enemies it needs, with health, attack and speed
// set by hand.
class EnemiesTest : public BattleTest {
protected:
  EnemiesTest() {
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 1000;  // one spawn at a time, far apart
    // Enemies stand where they are put, so distances in the tests stay exact. A test that needs a
    // walking enemy, such as the archer's, sets its speed after placing it.
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;
    SetStat(GameStats::Attack_Speed, 0);  // the fortress holds its fire
  }
  // Removes whatever Start() has already spawned. Die() does not raise enemyKill, unlike
  // DieEnemy(), so the tests can count kills from 0. The list is emptied after the loop because
  // the loop walks it.
  void Begin() {
    Start();
    for (auto& e : gp->listEnemy) e->Die();
    gp->listEnemy.clear();
  }
  // A shot of the fortress, shown, with the given damage, touching `e` now.
  BulletBase& Shoot(EnemyBase& e, float damage) {
    BulletBase* b = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
    b->damage = damage;
    // The parent is set before the position, so that changing the parent cannot shift the shot off
    // the enemy.
    b->gameObject().SetParent(gp->parent.Get(), false);
    b->transform().SetPosition(e.transform().position());
    // Delivers the contact directly, without a physics step, so the caller can check the result on
    // its next line. The reference returned stays usable after the hit because a spent shot is
    // deactivated for the pool, not destroyed.
    e.OnTriggerEnter(b->gameObject());
    return *b;
  }
};

TEST_F(EnemiesTest, SurvivingHitShowsTheBarKillingHitPaysAndPoolsTheEnemy) {
  Begin();
  EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {2, 0}, 10);
  e.sliver = 3;
  const int brains = hud->sliver;
  Shoot(e, 4);
  EXPECT_FLOAT_EQ(e.health, 6);
  EXPECT_TRUE(e.process->activeSelf());
  // The bar scales with the health left: 6 of 10 gives 0.6 of maxSize.
  EXPECT_NEAR(e.percent->transform().localScale().x, e.maxSize * 0.6f, 1e-5);
  // Takes the health from 6 to exactly 0, which already counts as death.
  Shoot(e, 6);
  EXPECT_TRUE(e.isDie);
  EXPECT_FALSE(e.gameObject().activeSelf());
  EXPECT_EQ(gp->enemyKill, 1);
  EXPECT_EQ(hud->sliver, brains + 3);
  e.DieEnemy();  // a second death pays nothing
  EXPECT_EQ(gp->enemyKill, 1);
}

TEST_F(EnemiesTest, InstantKillWorksOnOrdinaryEnemiesButNotOnBosses) {
  Begin();
  EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {2, 0}, 1000);
  EnemyBase& boss = PlaceEnemy(PrefabGame::Enemy, {-2, 0}, 1000);
  // Both enemies come from the same prefab with the same health, so the flag alone makes the
  // difference.
  boss.isBoss = true;
  BulletBase* b = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
  // One point of damage against 1000 health: only isDeadhit can kill here.
  b->damage = 1;
  b->isDeadhit = true;
  e.OnTriggerEnter(b->gameObject());
  EXPECT_TRUE(e.isDie);
  BulletBase* c = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
  c->damage = 1;
  c->isDeadhit = true;
  boss.OnTriggerEnter(c->gameObject());
  EXPECT_FALSE(boss.isDie);
  // The boss is spared the instant kill but still takes the shot's ordinary damage, 1000 - 1.
  EXPECT_FLOAT_EQ(boss.health, 999);
}

TEST_F(EnemiesTest, ShotTouchingTwoEnemiesInOneStepIsUsedOnce) {
  Begin();
  EnemyBase& a = PlaceEnemy(PrefabGame::Enemy, {2, 0}, 100);
  // The enemies stand 0.05 apart with the shot between them, so it overlaps both in the same step.
  EnemyBase& b = PlaceEnemy(PrefabGame::Enemy, {2, 0.05f}, 100);
  BulletBase* shot = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
  shot->damage = 10;
  shot->gameObject().SetParent(gp->parent.Get(), false);
  shot->transform().SetPosition({2, 0.02f, 0});
  rt->Step();  // the step finds both contacts; the first one uses the shot up
  // Which contact comes first is left open, so the sum is checked: 200 - 10 = 190. A shot used
  // twice would leave 180.
  EXPECT_FLOAT_EQ(a.health + b.health, 190);
  EXPECT_FALSE(shot->gameObject().activeSelf());
}

TEST_F(EnemiesTest, BouncingShotFliesOnToTheEnemyNearestTheFortress) {
  Begin();
  EnemyBase& hit = PlaceEnemy(PrefabGame::Enemy, {1.0f, 0}, 100);
  hit.MoveEnemy(gp->fortress.Get());
  PlaceEnemy(PrefabGame::Enemy, {0, 1.2f}, 100);
  // The two candidates lie on opposite sides, 1.2 above and 0.7 below, so the sign of the vertical
  // velocity tells which one was chosen.
  PlaceEnemy(PrefabGame::Enemy, {0, -0.7f}, 100);  // nearest the fortress
  BulletBase* b = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
  b->damage = 5;
  b->bounceShot = 1;
  b->isCritical = true;
  b->transform().SetPosition({1, 0, 0});
  hit.OnTriggerEnter(b->gameObject());
  EXPECT_TRUE(b->gameObject().activeSelf());
  // The bounce is used up, from 1 to 0, while the shot itself stays active.
  EXPECT_EQ(b->bounceShot, 0);
  EXPECT_TRUE(b->isCritical);  // keeps its damage and effects
  const engine::Vec2 v = b->gameObject().GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_LT(v.y, 0);
}

TEST_F(EnemiesTest, MergingEnemySplitsIntoTwoTrackedHalvesThatAddNoKills) {
  Begin();
  EnemyBase& m = PlaceEnemy(PrefabGame::Enemy_Merge, {2, 0}, 40);
  // A merge of 1 makes the enemy split when it dies; its halves carry 0.
  m.merge = 1;
  m.attack = 8;
  m.sliver = 3;
  m.gold = 2;
  m.MoveEnemy(gp->fortress.Get());
  // The damage is far above the 40 health, which shows that the halves are sized from the health
  // before the shot and not from what is left after it.
  Shoot(m, 100);
  EXPECT_EQ(gp->enemyKill, 1);
  std::vector<EnemyBase*> halves;
  for (auto& ref : gp->listEnemy) {
    // Skips empty references, pooled enemies and the parent, which may still be in the list.
    if (EnemyBase* e = ref.Get(); e && e->gameObject().activeSelf() && e != &m) halves.push_back(e);
  }
  ASSERT_EQ(halves.size(), 2u);
  for (EnemyBase* h : halves) {
    EXPECT_FLOAT_EQ(h->health, 20);  // half the health before the killing shot
    EXPECT_FLOAT_EQ(h->attack, 4);
    EXPECT_EQ(h->merge, 0);
    EXPECT_EQ(h->sliver, 3);  // the parent's rewards
    EXPECT_EQ(h->gold, 2);
    EXPECT_FALSE(h->isBoss);
  }
  EXPECT_NEAR(engine::Vec3::Distance(halves[0]->transform().position(), halves[1]->transform().position()), 0.4f, 1e-4);
  for (EnemyBase* h : halves) h->DieEnemy();
  // The parent's death was the one kill counted; the deaths of the halves leave the count as it
  // was.
  EXPECT_EQ(gp->enemyKill, 1);
  // Clearing the field reaches halves too.
  EnemyBase& m2 = PlaceEnemy(PrefabGame::Enemy_Merge, {-2, 0}, 40);
  m2.merge = 1;
  Shoot(m2, 100);
  gp->CleanEnemy(false);
  EXPECT_EQ(LiveEnemies(), 0);
}

TEST_F(EnemiesTest, ShieldPhaseIgnoresShotsAndTheDetectionRingEndsItForGood) {
  Begin();
  // Outside every ring, so only the contacts the test makes count.
  auto& s = static_cast<EnemyShield&>(PlaceEnemy(PrefabGame::Enemy_Shield, {4.0f, 0}, 50));
  s.MoveEnemy(gp->fortress.Get());
  auto* ring = rt->Find("MaxShield");
  ASSERT_NE(ring, nullptr);
  // Touching the MaxShield ring starts the shield phase. The contact is handed over by the test,
  // since the enemy stands outside the rings.
  s.OnTriggerEnter(*ring);
  EXPECT_TRUE(s.isShield);
  BulletBase& b = Shoot(s, 10);
  EXPECT_FLOAT_EQ(s.health, 50);
  EXPECT_FALSE(b.gameObject().activeSelf());  // back in the pool, no bounce
  s.OnTriggerEnter(*rt->Find("StealthDetectionRange"));
  EXPECT_FALSE(s.isShield);
  // Gives a timer the chance to bring the shield back; none may.
  Seconds(5);
  EXPECT_FALSE(s.isShield);
  Shoot(s, 10);
  EXPECT_FLOAT_EQ(s.health, 40);
}

TEST_F(EnemiesTest, StealthEnemyTurnsVisibleInTheRingAndStealthyAgainWhenItMovesOn) {
  Begin();
  EnemyBase& s = PlaceEnemy(PrefabGame::Enemy_Stealth, {4.0f, 0}, 50);
  // MoveEnemy() switches stealth on and the detection ring switches it off, so the second call
  // below restores it.
  s.MoveEnemy(gp->fortress.Get());
  EXPECT_TRUE(s.isStealth);
  s.OnTriggerEnter(*rt->Find("StealthDetectionRange"));
  EXPECT_FALSE(s.isStealth);
  s.MoveEnemy(gp->fortress.Get());  // e.g. after a stun
  EXPECT_TRUE(s.isStealth);
}

TEST_F(EnemiesTest, ExplosiveEnemyBlastsItsNeighboursWithItsAttack) {
  Begin();
  EnemyBase& boom = PlaceEnemy(PrefabGame::Enemy_Explosive, {2, 0}, 5);
  boom.attack = 7;
  boom.MoveEnemy(gp->fortress.Get());
  EnemyBase& n1 = PlaceEnemy(PrefabGame::Enemy, {2.3f, 0}, 50);
  EnemyBase& n2 = PlaceEnemy(PrefabGame::Enemy, {2, 0.3f}, 50);
  EnemyBase& away = PlaceEnemy(PrefabGame::Enemy, {-2, 0}, 50);
  // Two steps let the physics report the overlaps between the neighbours before anything explodes.
  rt->Step();
  rt->Step();
  EXPECT_FLOAT_EQ(n1.health, 50);  // enemies ignore each other until one blasts
  Shoot(boom, 10);
  EXPECT_FALSE(boom.isDie);  // the blast first
  // The blast needs some time to play out. Each neighbour, 0.3 away, then loses the attack of 7
  // (50 - 7 = 43), while the enemy on the far side keeps its 50.
  Seconds(0.3);
  EXPECT_TRUE(boom.isDie);
  EXPECT_FLOAT_EQ(n1.health, 43);
  EXPECT_FLOAT_EQ(n2.health, 43);
  EXPECT_FLOAT_EQ(away.health, 50);
}

TEST_F(EnemiesTest, TeleportingEnemyJumpsOnAShotUntilItReachesTheFortress) {
  Begin();
  EnemyBase& t = PlaceEnemy(PrefabGame::Enemy_Teleport, {2, 0}, 50);
  t.MoveEnemy(gp->fortress.Get());
  const engine::Vec3 before = t.transform().position();
  Shoot(t, 1);
  EXPECT_FLOAT_EQ(t.health, 49);  // the damage first, then the jump
  const float r = before.xy().Length();
  // A loose bound: with r = 2 it accepts distances from 0 to 4. The next check proves that the
  // enemy moved at all.
  EXPECT_NEAR(t.transform().position().xy().Length(), r, r);  // somewhere around the fortress
  EXPECT_NE(t.transform().position(), before);
  // After touching the fortress the enemy no longer jumps, so the next shot must leave it in
  // place.
  t.OnTriggerEnter(*gp->fortress.Get());
  const engine::Vec3 standing = t.transform().position();
  Shoot(t, 1);
  EXPECT_EQ(t.transform().position(), standing);
}

TEST_F(EnemiesTest, FrozenSlowsMultiplyAndNeverReverseTheEnemy) {
  Begin();
  EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {2, 0}, 1000);
  e.speed = 2;
  auto& tpl = *gp->frozenBomb;
  FrozenBomb* a = gm->Pooler().Spawn(tpl);
  a->slow = 50;
  a->damage = 1;
  e.OnTriggerEnter(a->gameObject());
  // A slow of 50 percent leaves half the speed: 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(e.speed, 1);
  FrozenBomb* b = gm->Pooler().Spawn(tpl);
  // Unclamped, the factor would be 1 - 2.5 = -1.5 and the enemy would walk backwards; it stops at
  // 0 instead.
  b->slow = 250;  // more than everything
  e.OnTriggerEnter(b->gameObject());
  EXPECT_FLOAT_EQ(e.speed, 0);
}

TEST_F(EnemiesTest, StrikesStopForGoodOnAnImmortalFortress) {
  Begin();
  EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {2, 0}, 50);  // touching by the test's word only
  e.attack = 5;
  gp->immortal = true;
  e.OnTriggerEnter(*gp->fortress.Get());
  EXPECT_TRUE(e.isTouchTower);
  // Immortality ends after the first contact, so a strike that was only suspended would show up in
  // the 3 s that follow.
  gp->immortal = false;
  const float hp = gp->hpFortress;
  Seconds(3);
  EXPECT_FLOAT_EQ(gp->hpFortress, hp);
}

TEST_F(EnemiesTest, ArcherStopsInTheFiringZoneAndShootsTheFortress) {
  Begin();
  auto& a = static_cast<EnemyArcher&>(PlaceEnemy(PrefabGame::Enemy_Archer, {3, 0}, 50));
  a.speed = 1;
  a.MoveEnemy(gp->fortress.Get());
  const float hp = gp->hpFortress;
  Seconds(2.5);  // walks in to the firing zone (1.9 from the fortress) and stands there
  EXPECT_TRUE(a.isShot);
  // Walking on for the whole 2.5 s at speed 1 would bring it to 0.5, so a position above 1.5 means
  // that it stopped.
  EXPECT_GT(a.transform().position().x, 1.5f);
  Seconds(6);
  EXPECT_LT(gp->hpFortress, hp);  // its shots reached the fortress
  EXPECT_FALSE(a.isTouchTower);
}

TEST_F(EnemiesTest, ToxicEnemyPoisonsTheFortressInTenTicks) {
  Begin();
  EnemyBase& t = PlaceEnemy(PrefabGame::Enemy_Toxic, {3, 0}, 50);
  t.attack = 10;
  gp->immortal = true;  // only the bite hurts: it ignores immortality
  t.OnTriggerEnter(*gp->fortress.Get());
  const float after1 = gp->hpFortress;
  // The first tick, a tenth of the attack of 10, lands at the contact itself. Nine more follow
  // within 9.5 s and bring 99 down to 90; the last wait shows that there is no eleventh.
  EXPECT_FLOAT_EQ(after1, 99);
  Seconds(9.5);
  EXPECT_FLOAT_EQ(gp->hpFortress, 90);
  Seconds(3);
  EXPECT_FLOAT_EQ(gp->hpFortress, 90);
}

TEST_F(EnemiesTest, ApparatingEnemyZigzagsOnceFromTheFiringZoneToTheFortress) {
  Begin();
  auto& a = static_cast<EnemyApparate&>(PlaceEnemy(PrefabGame::Enemy_Apparate, {2.5f, 0}, 50));
  a.speed = 1;
  a.MoveEnemy(gp->fortress.Get());
  // At speed 1 it covers the 0.6 from 2.5 to the firing zone at 1.9 well within this time.
  Seconds(1.2);
  EXPECT_TRUE(a.apparated);
  EXPECT_NE(a.equidistantPoints[1].y, 0.0f);  // the middle points leave the straight line
  Seconds(8);
  EXPECT_TRUE(a.isTouchTower);  // it got there and strikes
  EXPECT_FALSE(a.isApparate);
}

TEST(FortressSkins, StarsAreClampedAndTheFirstTowerKeepsItsSkin) {
  struct Case {
    int tower, star;
    const char* skin;
  };
  // The star is clamped to 0 to 3, so 7 gives lv3 and -1 gives lv1. Stars 1 and 2 share lv2. Tower
  // 0 ignores its star and has no level suffix.
  const Case cases[] = {{0, 3, "Skin_Tower_1"}, {1, 0, "Skin_Tower_2_lv1"}, {1, 1, "Skin_Tower_2_lv2"},
                        {1, 2, "Skin_Tower_2_lv2"}, {4, 3, "Skin_Tower_5_lv3"}, {4, 7, "Skin_Tower_5_lv3"},
                        {10, -1, "Skin_Tower_11_lv1"}};
  for (const Case& c : cases) EXPECT_EQ(FortressController::SkinFor(c.tower, c.star), c.skin) << c.tower << "/" << c.star;
}

}  // namespace
}  // namespace idlefort::test
