// Waves: the row of a wave number, pacing, bosses, and the spawner's life.
#include "battle/BattleFixture.h"

#include <cmath>

namespace idlefort::test {
namespace {

TEST(WaveRows, WaveNumbersMapOntoRowsAndTheEndlessCycle) {
  struct Case {
    int wave, row, increase;
  };
  const Case cases[] = {{0, 0, 0}, {49, 49, 0}, {50, 20, 1}, {69, 39, 20}, {70, 20, 21}, {119, 39, 70}};
  for (const Case& c : cases) {
    int row = -1, increase = -1;
    GamePlay::RowForWave(c.wave, row, increase);
    EXPECT_EQ(row, c.row) << "wave " << c.wave;
    EXPECT_EQ(increase, c.increase) << "wave " << c.wave;
  }
}

TEST_F(BattleTest, WaveMultiplierFollowsRow49PastWave50) {
  Start();
  const float row49 = gp->WaveRows()[49].WaveIncrease;
  EXPECT_FLOAT_EQ(gp->WaveMultiplier(20, 0), gp->WaveRows()[20].WaveIncrease);
  EXPECT_FLOAT_EQ(gp->WaveMultiplier(20, 1), row49 + 2);   // wave 50
  EXPECT_FLOAT_EQ(gp->WaveMultiplier(20, 21), row49 + 42);  // wave 70
}

TEST_F(BattleTest, FirstWaveStartsAtOnceAndItsWaitsAddUpToTheWaveTime) {
  WaveRow(1, 0) = {{"enemyNub", 5}, {"WaveIncrease", 1}, {"waveTime", 10}, {"firstEnemy", {0}},
                   {"middleEnemy", Json::array()}, {"lastEnemy", Json::array()}, {"curve", 0}, {"boss", "None"}};
  SetStat(GameStats::Attack_Speed, 0);  // no shots: the count is the spawner's alone
  Start();
  EXPECT_EQ(LiveEnemies(), 1);  // at once, no 5 s wait
  // Even pacing: 5 waits of 2 s; the fifth enemy comes after four of them.
  Seconds(7.9);
  EXPECT_EQ(LiveEnemies(), 4);
  Seconds(0.2);
  EXPECT_EQ(LiveEnemies(), 5);
  EXPECT_EQ(gp->sumEnemyWave, 5);
  // The weights sum: every wait is weight × waveTime / sum.
  float sum = 0;
  for (float w : gp->delayEnemy) sum += w * 10 / gp->sumDelayEnemy;
  EXPECT_NEAR(sum, 10, 1e-4);
}

TEST_F(BattleTest, RowWithOnlyFirstEnemiesDrawsEveryEnemyFromThem) {
  WaveRow(1, 0) = {{"enemyNub", 6}, {"WaveIncrease", 1}, {"waveTime", 1}, {"firstEnemy", {2}},
                   {"middleEnemy", Json::array()}, {"lastEnemy", Json::array()}, {"curve", 2}, {"boss", "None"}};
  SetStat(GameStats::Attack_Speed, 0);
  Start();
  Seconds(1.5);
  EXPECT_EQ(gp->stage, 1);
  ASSERT_EQ(LiveEnemies(), 6);
  for (auto& ref : gp->listEnemy) EXPECT_EQ(ref->poolingKey, "Enemy_Stealth");  // kind 2 of the fixture
}

TEST_F(BattleTest, BossWaveSpawnsOrdinaryEnemiesThenTheBossAndEndsOnTheLastKill) {
  for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 1;
  WaveRow(1, 0)["boss"] = "Enemy_Shield";
  SetStat(GameStats::Attack_Speed, 0);
  Start();
  Seconds(1.5);
  ASSERT_EQ(gp->listEnemy.size(), 10u);
  int bosses = 0;
  for (size_t i = 0; i < gp->listEnemy.size(); ++i) bosses += gp->listEnemy[i]->isBoss ? 1 : 0;
  EXPECT_EQ(bosses, 1);
  EXPECT_TRUE(gp->listEnemy.back()->isBoss);
  auto enemies = gp->listEnemy;
  for (size_t i = 0; i + 1 < enemies.size(); ++i) enemies[i]->DieEnemy();
  EXPECT_EQ(gp->indexWave, 0);
  enemies.back()->DieEnemy();
  EXPECT_EQ(gp->indexWave, 1);
  EXPECT_TRUE(hud->bossRewardRunning);
  // The reward pause counts down 10 s and starts wave 2 once, even if asked twice.
  Seconds(10.2);
  EXPECT_FALSE(hud->bossRewardRunning);
  EXPECT_EQ(gp->bestIndex, 1);
  gp->DoneRewardBoss();
  EXPECT_EQ(gp->bestIndex, 1);
  EXPECT_EQ(gm->Profile().GetNumberOfQuests("DB"), 1);
  EXPECT_EQ(gm->Profile().GetNumberOfQuests("PW"), 1);
  EXPECT_EQ(gm->Profile().GetNumberOfQuests("DM"), 10);
}

TEST_F(BattleTest, SettingUpAWaveStopsTheRunningSpawner) {
  WaveRow(1, 0)["waveTime"] = 100;
  SetStat(GameStats::Attack_Speed, 0);
  // A fortress that stands: its fall would clear the field and hide a second spawner's enemies.
  SetStat(GameStats::Health, 1e7f);
  Start();
  ASSERT_EQ(LiveEnemies(), 1);
  gp->SetUpWave();  // e.g. a debug jump while wave 1 still spawns
  Seconds(30);
  ASSERT_FALSE(hud->isGameOver);
  // Only the new wave's spawner runs: it waits 5 s, then spends 100 s over 10 enemies along the wave's
  // pacing curve, so 3 or 4 of them come in the next 25 s (two spawners would bring twice that). The
  // first enemy cannot die here and stays tracked.
  EXPECT_GE(LiveEnemies(), 1 + 3);
  EXPECT_LE(LiveEnemies(), 1 + 4);
}

TEST_F(BattleTest, ClearingTheFieldStopsTheSpawnerAndARevivalStartsOnlyTheNextWave) {
  struct Case {
    const char* name;
    bool revival;
    int atLeast, atMost;  // live enemies 30 s later
  };
  const Case cases[] = {{"the battle ends: nothing more comes", false, 0, 0},
                        {"a revival: the next wave's spawner alone", true, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    for (int r = 0; r < 2; ++r) WaveRow(1, r)["waveTime"] = 100;
    SetStat(GameStats::Attack_Speed, 0);
    SetStat(GameStats::Health, 1e7f);
    Start();
    ASSERT_EQ(LiveEnemies(), 1);
    gp->CleanEnemy(c.revival);
    EXPECT_EQ(LiveEnemies(), 0);
    Seconds(30);
    EXPECT_GE(LiveEnemies(), c.atLeast);
    EXPECT_LE(LiveEnemies(), c.atMost);
  }
}

}  // namespace
}  // namespace idlefort::test
