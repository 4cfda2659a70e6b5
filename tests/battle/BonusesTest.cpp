// What kills and cleared waves pay: the gold bonuses of the stat rows (per wave, per boss wave, every
// 100th kill), the lab's brains (every 50th kill, per wave) and the lab's share on kill gold.
#include "battle/BattleFixture.h"

#include <algorithm>
#include <vector>

namespace idlefort::test {
namespace {

using GS = GameStats;
using SL = StatsLab;

class BonusesTest : public BattleTest {
protected:
  BonusesTest() {
    // Wave 1 (Wave() sets its size): plain enemies that stand where they spawn and pay nothing
    // themselves unless a test says so.
    SetStat(GS::Attack_Speed, 0);
    for (int k = 0; k < 6; ++k) {
      EnemyKind(1, k)["type"] = "Enemy";
      EnemyKind(1, k)["speed"] = 0;
      EnemyKind(1, k)["sliver"] = 0;
      EnemyKind(1, k)["gold"] = 0;
    }
    Wave(3, false);
  }
  void Wave(int enemies, bool boss) {
    WaveRow(1, 0) = {{"enemyNub", enemies}, {"WaveIncrease", 1}, {"waveTime", 1}, {"firstEnemy", {0}},
                     {"middleEnemy", Json::array()}, {"lastEnemy", Json::array()}, {"curve", 0},
                     {"boss", boss ? "Enemy_Shield" : "None"}};
  }
  // Kills `n` of the wave's live enemies, one rewarded death each, once that many are out (the spawner
  // sends at most one a frame).
  void Kill(int n) {
    std::vector<EnemyBase*> live;
    for (int frame = 0; frame < 600; ++frame) {
      live.clear();
      for (auto& ref : gp->listEnemy)
        if (EnemyBase* e = ref.Get(); e && e->gameObject().activeInHierarchy() &&
                                      std::find(live.begin(), live.end(), e) == live.end())
          live.push_back(e);  // a pooled copy spawned again is listed again
      if (static_cast<int>(live.size()) >= n) break;
      rt->Step(1.0 / 60);
    }
    ASSERT_GE(static_cast<int>(live.size()), n);
    for (int i = 0; i < n; ++i) live[static_cast<size_t>(i)]->DieEnemy();
  }
  int Gold() { return gm->Profile().GetGold(); }
};

TEST_F(BonusesTest, ClearedWavePaysTheWaveBonusAndABossWaveTheBossBonus) {
  struct Case {
    const char* name;
    bool boss;
    float wave, waveEquipment, bossBonus, bossEquipment;
    GS locked;  // Attack: nothing locked
    int gold;
  };
  const Case cases[] = {
      {"wave bonus: whole part of the stat", false, 2.7f, 0, 0, 0, GS::Attack, 2},
      {"wave bonus times equipment", false, 2.7f, 50, 0, 0, GS::Attack, 4},
      {"wave bonus below 1 pays nothing", false, 0.6f, 0, 0, 0, GS::Attack, 0},
      {"wave bonus row locked", false, 2.7f, 0, 0, 0, GS::Gold_Bonus_each_wave, 0},
      {"boss bonus times equipment", true, 0, 0, 7.5f, 20, GS::Attack, 9},
      {"no boss bonus on an ordinary wave", false, 0, 0, 7.5f, 0, GS::Attack, 0},
      {"boss wave pays both", true, 2, 0, 5, 0, GS::Attack, 7},
      {"boss bonus row locked", true, 2, 0, 5, 0, GS::Gold_Bonus_after_Boss_Killed, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    Wave(3, c.boss);
    SetStat(GS::Gold_Bonus_each_wave, c.wave);
    SetStat(GS::Gold_Bonus_after_Boss_Killed, c.bossBonus);
    if (c.locked != GS::Attack) LockRow(c.locked);
    Start();
    gp->dataGacha[GS::Gold_Bonus_each_wave] = c.waveEquipment;
    gp->dataGacha[GS::Gold_Bonus_after_Boss_Killed] = c.bossEquipment;
    const int gold = Gold();
    const float shown = hud->gold;
    Kill(2);
    EXPECT_EQ(Gold(), gold) << "paid before the wave was cleared";
    Kill(1);
    ASSERT_EQ(gp->indexWave, 1);
    EXPECT_EQ(Gold() - gold, c.gold);
    EXPECT_FLOAT_EQ(hud->gold - shown, static_cast<float>(c.gold));
    EXPECT_EQ(hud->goldEndGame, 0) << "bonuses are not kill gold";
  }
}

TEST_F(BonusesTest, EveryHundredthKillPaysGoldAndEveryFiftiethTheLabsBrains) {
  struct Case {
    const char* name;
    float perHundred, equipment, labPerHundred, labPerFifty;
    bool locked;
    int gold, brains;  // paid on the 100th kill; on the 50th
  };
  const Case cases[] = {
      {"ceiling of stat × G × (1 + lab)", 5, 30, 10, 0, false, 8, 0},  // 7.15
      {"the stat alone", 4, 0, 0, 0, false, 4, 0},
      {"row locked", 5, 0, 0, 0, true, 0, 0},
      {"the lab's brains, whole part", 0, 0, 0, 6.8f, false, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    Wave(110, false);
    SetStat(GS::Gold_Bonus_each_100_kills, c.perHundred);
    SetLab(SL::Coin_Bonus_per_100_coins, c.labPerHundred);
    SetLab(SL::Coin_Bonus_each_50_Kills, c.labPerFifty);
    if (c.locked) LockRow(GS::Gold_Bonus_each_100_kills);
    Start();
    gp->dataGacha[GS::Gold_Bonus_each_100_kills] = c.equipment;
    const int gold = Gold();
    const int brains = hud->sliver;
    Kill(49);
    EXPECT_EQ(hud->sliver, brains);
    Kill(1);
    EXPECT_EQ(hud->sliver - brains, c.brains);
    Kill(49);
    EXPECT_EQ(Gold(), gold);
    Kill(1);
    EXPECT_EQ(Gold() - gold, c.gold);
    EXPECT_EQ(hud->sliver - brains, 2 * c.brains);
    EXPECT_EQ(gp->indexWave, 0) << "the kills alone, no wave bonus";
  }
}

TEST_F(BonusesTest, ClearedWavePaysTheLabsBrainsTwice) {
  SetLab(SL::Coin_per_Wave_Bonus, 3.6f);
  Start();
  const int brains = hud->sliver;
  Kill(3);
  ASSERT_EQ(gp->indexWave, 1);
  EXPECT_EQ(hud->sliver - brains, 2 * 3);  // at the end of the wave and as its own bonus
}

// Kill gold comes with a chance of 70 in 100; each payment is the enemy's gold times the lab's share and
// the gold skill's factor: the whole part goes to the profile, the rest shows in the HUD's count.
TEST_F(BonusesTest, KillGoldCarriesTheLabsShareAndTheSkillsFactor) {
  struct Case {
    const char* name;
    int enemyGold;
    float lab;
    int skill;
    float each;
  };
  const Case cases[] = {
      {"the lab adds a share", 10, 37, 1, 13.7f},
      {"the gold skill multiplies", 10, 0, 3, 30},
      {"both", 10, 37, 2, 27.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    Wave(100, false);
    EnemyKind(1, 0)["gold"] = c.enemyGold;
    SetLab(SL::Gold_Bonus, c.lab);
    Start();
    hud->skillGold = c.skill;
    const int gold = Gold();
    const float shown = hud->gold;
    Kill(99);  // the 100th kill would clear the wave
    const int whole = static_cast<int>(c.each);
    const int paid = Gold() - gold;
    ASSERT_EQ(paid % whole, 0) << paid;
    const int payments = paid / whole;
    EXPECT_GT(payments, 99 * 50 / 100);
    EXPECT_LT(payments, 99 * 90 / 100);
    EXPECT_NEAR(hud->gold - shown, static_cast<float>(payments) * c.each, 0.01f * static_cast<float>(payments));
    EXPECT_EQ(hud->goldEndGame, paid);
  }
}

}  // namespace
}  // namespace idlefort::test
