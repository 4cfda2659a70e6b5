// An archer's shot deals its kind's shotDamage times the wave's multiplier, zone by zone: the damage is
// designer data, not a number of the shot template.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

namespace idlefort::test {
namespace {

class ArcherShotTest : public BattleTest {};

TEST_F(ArcherShotTest, ShotDealsTheKindsDamageTimesTheWaveMultiplier) {
  struct Case {
    int zone;  // zone index
    float shotDamage, waveIncrease;
  };
  const Case cases[] = {{0, 5, 1.5f}, {3, 40, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("zone index " + std::to_string(c.zone));
    tables = ValidTables();
    SetStat(GameStats::Health, 1000);
    SetStat(GameStats::Attack_Range, 40);
    SetStat(GameStats::Attack_Speed, 0);  // the fortress holds its fire: the archer lives on
    for (GameStats s : {GameStats::Dodge_Chance, GameStats::Damage_Resistance, GameStats::Shield_Hp,
                        GameStats::Regeneration})
      SetStat(s, 0);
    Json& wave = WaveRow(c.zone + 1, 0);
    wave["enemyNub"] = 1;
    wave["WaveIncrease"] = c.waveIncrease;
    wave["firstEnemy"] = {1};
    wave["middleEnemy"] = Json::array();
    wave["lastEnemy"] = Json::array();
    Json& archer = EnemyKind(c.zone + 1, 1);
    archer["type"] = "Enemy_Archer";
    archer["nameSpine"] = "Enemy_Normal_1";
    archer["speed"] = 1;
    archer["health"] = 1000;
    archer["shotDamage"] = c.shotDamage;
    Start(c.zone);
    const float full = gp->hpFortress;
    float before = full;
    float firstLoss = 0;
    for (int frame = 0; frame < 60 * 20 && firstLoss == 0; ++frame) {
      rt->Step(1.0 / 60);
      if (gp->hpFortress < before) firstLoss = before - gp->hpFortress;
      before = gp->hpFortress;
    }
    EXPECT_FLOAT_EQ(firstLoss, c.shotDamage * c.waveIncrease);
    rt.reset();
  }
}

}  // namespace
}  // namespace idlefort::test
