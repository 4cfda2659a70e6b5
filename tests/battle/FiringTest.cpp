// The fortress's firing rules, through the battle's own shots and physics: the rate of volleys, which
// enemies a volley aims at, the critical factor, and what stunning and knock-back shots do to a walking
// enemy.
#include "battle/BattleFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/BulletBase.h"

namespace idlefort::test {
namespace {

using GS = GameStats;

class FiringTest : public BattleTest {
protected:
  FiringTest() {
    // One still enemy per wave, removed by Begin(): the tests place their own.
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["enemyNub"] = 1;
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;
    SetStat(GS::Attack, 1);
  }
  void Begin() {
    Start();
    ClearField();
  }
  // The next frame fires a volley: the timer stands at the rate, so the frame's time takes it past, and
  // leaves no credit for a second volley whether the timer restarts at 0 or keeps its remainder.
  void VolleyNow() { gp->fireTimer = gp->fireRate; }
};

// Volleys per game second at speed 1, from the damage a tough enemy takes in a fixed window. The band
// allows a frame lost per volley (5 a second would measure about 4.6); a halved rate or a factor left
// out of the formula falls well outside it.
TEST_F(FiringTest, FireRateFollowsTheSpeedStatTheLabTheTowerAndTheEquipment) {
  struct Case {
    const char* name;
    float speed, lab, tower, equipment;
    float perSecond;
  };
  const Case cases[] = {
      {"the stat alone", 5, 0, 0, 0, 5},
      {"the lab adds a percentage", 2, 50, 0, 0, 3},
      {"the tower's bonus adds a percentage", 2, 0, 100, 0, 4},
      {"equipment multiplies", 1, 0, 0, 300, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GS::Attack_Speed, c.speed);
    SetLab(StatsLab::ATK_Speed_Added, c.lab);
    Begin();
    gp->speedTowerBonus = c.tower;
    gp->dataGacha[GS::Attack_Speed] = c.equipment;
    gp->SetupAttackSpeed();
    EnemyBase& target = PlaceEnemy(PrefabGame::Enemy, {0.8f, 0}, 1e6f);
    Seconds(1);
    const float before = target.health;
    constexpr double kWindow = 6;
    Seconds(kWindow);
    const double volleys = before - target.health;  // one damage point per shot
    EXPECT_GE(volleys, c.perSecond * kWindow * 0.88 - 1);
    EXPECT_LE(volleys, c.perSecond * kWindow + 1);
  }
}

// Four enemies at different distances, created farthest first, so neither creation order nor a
// farthest-first sort picks the right ones.
TEST_F(FiringTest, VolleyAimsAtTheNearestEnemiesAndMultiShotWidensIt) {
  struct Case {
    const char* name;
    float chance, number, rawNumber, chanceEquipment;
    bool locked;
    int hits;  // the `hits` nearest are hit once, the rest not at all
  };
  const Case cases[] = {
      {"one target without multi-shot", 0, 3, 0, 0, false, 1},
      {"multi-shot: the three nearest", 100, 3, 0, 0, false, 3},
      {"equipment adds whole targets", 100, 2, 1.5f, 0, false, 3},
      {"equipment doubles the chance", 50, 2, 0, 100, false, 2},
      {"more targets than enemies", 100, 6, 0, 0, false, 4},
      {"multi-shot row locked", 100, 3, 0, 0, true, 1},
  };
  const engine::Vec2 spots[] = {{0.7f, 0}, {0, -0.9f}, {-1.5f, 0}, {0, 1.6f}};  // nearest first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GS::Multi_Shot_Chance, c.chance);
    SetStat(GS::Multi_Shot_Target_Number, c.number);
    if (c.locked) LockRow(GS::Multi_Shot_Chance);
    Begin();
    gp->dataGacha[GS::Multi_Shot_Target_Number] = c.rawNumber;
    gp->dataGacha[GS::Multi_Shot_Chance] = c.chanceEquipment;
    std::vector<EnemyBase*> enemies(4);
    for (int i = 3; i >= 0; --i) enemies[static_cast<size_t>(i)] = &PlaceEnemy(PrefabGame::Enemy, spots[i], 100);
    rt->Step();
    VolleyNow();
    Seconds(0.5);  // one volley: the next is 1 s away
    for (size_t i = 0; i < enemies.size(); ++i) {
      EXPECT_FLOAT_EQ(enemies[i]->health, static_cast<int>(i) < c.hits ? 99 : 100) << "enemy " << i;
    }
  }
}

TEST_F(FiringTest, CriticalHitScalesByItsStatTheLabAndTheEquipment) {
  struct Case {
    const char* name;
    float chance, factor, lab, factorEquipment, chanceEquipment;
    bool locked;
    float damage;
    bool critical;
  };
  // Attack 10; Critical_Shot_Damage is the critical hit in percent of a normal one.
  const Case cases[] = {
      {"the stat's percentage", 100, 150, 0, 0, 0, false, 15, true},
      {"the lab adds a percentage", 100, 150, 20, 0, 0, false, 18, true},
      {"equipment multiplies the factor", 100, 120, 0, 50, 0, false, 18, true},
      {"equipment doubles the chance", 50, 250, 0, 0, 100, false, 25, true},
      {"no chance, no critical", 0, 150, 0, 0, 0, false, 10, false},
      {"critical row locked", 100, 150, 0, 0, 0, true, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GS::Attack, 10);
    SetStat(GS::Critical_Shot_Chance, c.chance);
    SetStat(GS::Critical_Shot_Damage, c.factor);
    SetLab(StatsLab::Critical_DMG, c.lab);
    if (c.locked) LockRow(GS::Critical_Shot_Chance);
    Begin();
    gp->dataGacha[GS::Critical_Shot_Damage] = c.factorEquipment;
    gp->dataGacha[GS::Critical_Shot_Chance] = c.chanceEquipment;
    for (int shot = 0; shot < 20; ++shot) {  // a chance of 100 × G leaves nothing to the draw
      bool critical = false;
      EXPECT_FLOAT_EQ(gp->SetDamageAttack(false, false, critical), c.damage);
      EXPECT_EQ(critical, c.critical);
    }
  }
}

// A walking enemy shot by the fortress: how long it stands still after the hit, and how far it moves
// toward the fortress in the half second after it (negative: away).
TEST_F(FiringTest, StunningShotsStopTheEnemyAndKnockBackPushesItAway) {
  struct Case {
    const char* name;
    float stunChance, stunTime, stunTimeEquipment, knockChance;
    GS locked;  // Attack: nothing locked
    double still, closer;
  };
  constexpr float kSpeed = 0.5f;  // units per second
  const Case cases[] = {
      {"a plain shot", 0, 0, 0, 0, GS::Attack, 0, kSpeed * 0.5},
      {"stun for its time", 100, 0.6f, 0, 0, GS::Attack, 0.6, 0},
      {"equipment lengthens the stun", 100, 0.6f, 50, 0, GS::Attack, 0.9, 0},
      {"stun row locked", 100, 0.6f, 0, 0, GS::Stun_Chance, 0, kSpeed * 0.5},
      {"knock-back: 0.2 a second away for 0.5 s", 0, 0, 0, 100, GS::Attack, 0, -0.2 * 0.5},
      {"knock-back row locked", 0, 0, 0, 100, GS::Knock_back_Chance, 0, kSpeed * 0.5},
  };
  constexpr double kFrame = 1.0 / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GS::Attack_Speed, 0.2f);  // one volley: the next is 5 s away
    SetStat(GS::Stun_Chance, c.stunChance);
    SetStat(GS::Stun_Time, c.stunTime);
    SetStat(GS::Knock_back_Chance, c.knockChance);
    if (c.locked != GS::Attack) LockRow(c.locked);
    Begin();
    gp->dataGacha[GS::Stun_Time] = c.stunTimeEquipment;
    EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {1.6f, 0}, 100);
    e.speed = kSpeed;
    e.MoveEnemy(gp->fortress.Get());
    VolleyNow();
    int frames = 0;
    while (e.health == 100 && frames++ < 60) rt->Step(kFrame);
    ASSERT_EQ(e.health, 99) << "the shot hit";
    // Where it stands at the hit and in each of the 1.5 s after it.
    std::vector<float> x{e.transform().position().x};
    for (int i = 0; i < 90; ++i) {
      rt->Step(kFrame);
      x.push_back(e.transform().position().x);
    }
    size_t still = 1;
    while (still < x.size() && x[still] == x[0]) ++still;
    // The frame the stun's routine resumes in passes without motion too.
    EXPECT_NEAR(static_cast<double>(still - 1) * kFrame, c.still, 2.5 * kFrame);
    EXPECT_NEAR(x[0] - x[30], c.closer, 0.025);
  }
}

}  // namespace
}  // namespace idlefort::test
