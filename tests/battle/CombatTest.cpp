// Firing and the fortress's defence: targets, shot damage, strikes.
#include "battle/BattleFixture.h"

#include "battle/BulletBase.h"
#include "engine/core/Vibration.h"
#include "engine/physics/Rigidbody2D.h"

namespace idlefort::test {
namespace {

class CombatTest : public BattleTest {
protected:
  CombatTest() {
    // No waves: the tests place their own enemies.
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["enemyNub"] = 1;
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;
  }
  // Shots in flight, by their velocity direction.
  std::vector<BulletBase*> Shots() {
    std::vector<BulletBase*> out;
    for (engine::GameObject* c : gp->parent->children()) {
      auto* b = c->GetComponent<BulletBase>();
      if (b && c->activeSelf()) out.push_back(b);
    }
    return out;
  }
};

TEST_F(CombatTest, VolleyAimsAtTheNearestEnemyInRangeAndNeverAtStealth) {
  SetStat(GameStats::Attack, 1);
  Start();
  for (auto& e : gp->listEnemy) e->Die();  // the wave's own enemy
  gp->listEnemy.clear();
  const float range = gp->detectionRange;  // 40 % of the visible width
  ASSERT_GT(range, 1.0f);
  EnemyBase& far = PlaceEnemy(PrefabGame::Enemy, {range * 0.9f, 0});
  // Nearer, but stealthy and outside the detection ring.
  EnemyBase& hidden = PlaceEnemy(PrefabGame::Enemy_Stealth, {0, range * 0.7f});
  hidden.MoveEnemy(gp->fortress.Get());  // turns stealthy
  PlaceEnemy(PrefabGame::Enemy, {0, -(range + 1.0f)});  // out of range
  rt->Step();
  gp->fireTimer = gp->fireRate + 1;
  rt->Step();
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  const engine::Vec2 v = shots[0]->gameObject().GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_GT(v.x, 0);  // toward `far`, the only visible enemy in range
  EXPECT_NEAR(v.y, 0, 1e-3);
  (void)far;
}

TEST_F(CombatTest, NoTargetKeepsTheTimerRunningSoTheFirstArrivalIsShotAtOnce) {
  SetStat(GameStats::Attack, 1);
  Start();
  for (auto& e : gp->listEnemy) e->Die();
  gp->listEnemy.clear();
  Seconds(3);
  EXPECT_GT(gp->fireTimer, gp->fireRate);
  PlaceEnemy(PrefabGame::Enemy, {1, 0});
  rt->Step();
  EXPECT_EQ(Shots().size(), 1u);
  EXPECT_FLOAT_EQ(gp->fireTimer, 0.0f);
}

TEST_F(CombatTest, ShotDamagePipeline) {
  SetStat(GameStats::Attack, 10);
  SetStat(GameStats::Critical_Shot_Chance, 100);
  SetStat(GameStats::Critical_Shot_Damage, 250);  // a critical hit does 250 % of a normal one
  SetStat(GameStats::Range_Damage_Bonus, 50);
  SetStat(GameStats::Double_Shot_Damage_Percent, 20);
  SetStat(GameStats::Life_steal, 0.1f);
  Start();
  gp->hpFortress = 10;
  bool critical = false;
  EXPECT_FLOAT_EQ(gp->SetDamageAttack(false, false, critical), 25);
  EXPECT_TRUE(critical);
  EXPECT_FLOAT_EQ(gp->hpFortress, 12.5f);  // life steal: 25 × 0.1
  EXPECT_FLOAT_EQ(gp->SetDamageAttack(true, false, critical), 37.5f);
  EXPECT_FLOAT_EQ(gp->SetDamageAttack(false, true, critical), 30);
  // With no equipment every multiplier is 1; 50 % on Attack raises it.
  gp->dataGacha[GameStats::Attack] = 50;
  EXPECT_FLOAT_EQ(gp->SetDamageAttack(false, false, critical), 37.5f);
}

TEST_F(CombatTest, DoubleShotNeverGetsTheFarTargetBonus) {
  SetStat(GameStats::Attack, 10);
  SetStat(GameStats::Double_Shot_Chance, 100);
  SetStat(GameStats::Range_Damage_Bonus, 100);
  Start();
  for (auto& e : gp->listEnemy) e->Die();
  gp->listEnemy.clear();
  PlaceEnemy(PrefabGame::Enemy, {gp->detectionRange * 0.9f, 0}, 1000);  // far: would get the bonus
  rt->Step();
  gp->fireTimer = gp->fireRate + 1;
  rt->Step();
  Seconds(0.15);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  for (BulletBase* b : shots) EXPECT_FLOAT_EQ(b->damage, 10);
}

class StrikeTest : public CombatTest {
protected:
  void SetUp() override {
    SetStat(GameStats::Health, 100);
    SetStat(GameStats::Shield_Hp, 30);
  }
};

TEST_F(StrikeTest, StrikeTable) {
  struct Case {
    const char* name;
    float dodge, resistance;
    bool immortal;
    float damage;
    int expectReturn;
    float expectHealth, expectShield;
    bool shieldShown;
  };
  const Case cases[] = {
      {"dodged: nothing at all", 100, 0, false, 50, 1, 100, 30, true},
      {"resistance halves, shield absorbs", 0, 50, false, 40, 1, 100, 10, true},
      {"exact shield points break it, health untouched", 0, 0, false, 30, 1, 100, 30, false},
      {"shield broken, the rest hurts", 0, 0, false, 50, 1, 80, 30, false},
      {"immortal: no effect, strikes end", 0, 0, true, 50, 0, 100, 30, true},
      {"resistance above 100 never heals", 0, 150, false, 50, 1, 100, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GameStats::Dodge_Chance, c.dodge);
    SetStat(GameStats::Damage_Resistance, c.resistance);
    Start();
    Seconds(0.6);  // the shield is armed 0.5 s in
    ASSERT_TRUE(gp->shield->activeSelf());
    gp->immortal = c.immortal;
    engine::Vibration::ResetCounters();
    EXPECT_EQ(gp->UpdateHealth(c.damage), c.expectReturn);
    EXPECT_FLOAT_EQ(gp->hpFortress, c.expectHealth);
    EXPECT_EQ(gp->shield->activeSelf(), c.shieldShown);
    if (c.shieldShown) {
      EXPECT_FLOAT_EQ(gp->shieldHp, c.expectShield);
    }
    EXPECT_EQ(engine::Vibration::CallCount(), (c.dodge >= 100 || c.immortal) ? 0 : 1);
  }
}

TEST_F(CombatTest, PoisonTickToHalfAPointFallsAStrikeToHalfAPointDoesNot) {
  Start();
  gp->hpFortress = 1.5f;
  EXPECT_EQ(gp->UpdateHealth(1.0f), 1);
  EXPECT_FALSE(gp->isGameOver);
  gp->hpFortress = 1.5f;
  gp->HealthEnemyToxic(10);  // ticks of 1: the first leaves 0.5, which counts as fallen
  EXPECT_EQ(hud->numberRevival, 1);  // the fall is handled: the revival offer
}

TEST_F(CombatTest, HealthUpgradeRefillsOnlyAFullFortress) {
  Start();
  gp->hpFortress = 50;
  gp->_player.player[GameStats::Health] = 1;
  SetStat(GameStats::Health, 100);
  gp->SetupFortress(false);
  EXPECT_FLOAT_EQ(gp->hpFortress, 50);
  gp->hpFortress = gp->hpFortressMax - 0.5f;
  gp->SetupFortress(false);
  EXPECT_FLOAT_EQ(gp->hpFortress, gp->hpFortressMax);
}

TEST_F(CombatTest, RegenerationAtZeroWaitsForAnUpgradeInsteadOfForEver) {
  Start();
  gp->hpFortress = 90;
  Seconds(2);
  EXPECT_FLOAT_EQ(gp->hpFortress, 90);  // no rate, no healing, and no second routine
  gp->statsGame[GameStats::Regeneration] = 10;  // an upgrade bought meanwhile: 10 points a second
  Seconds(1.05);
  EXPECT_FLOAT_EQ(gp->hpFortress, 100);
}

TEST_F(CombatTest, FallBeforeTheWeaponsAreArmedStillEndsTheBattle) {
  Start();
  hud->isShowPopup = false;  // the fall handler is disarmed (a fall moments ago)
  EXPECT_EQ(gp->UpdateHealth(1000), 0);
  EXPECT_TRUE(gp->isGameOver);
  EXPECT_EQ(hud->numberRevival, 0);  // the fall had no follow-up
  Seconds(0.6);                      // arming finds the fortress down
  EXPECT_EQ(hud->numberRevival, 1);
}

}  // namespace
}  // namespace idlefort::test
