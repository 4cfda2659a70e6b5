// The fortress's shield: armed from its stat, broken by a strike above its points, back after its
// respawn time.
#include "battle/BattleFixture.h"

namespace idlefort::test {
namespace {

using GS = GameStats;

TEST_F(BattleTest, BrokenShieldComesBackFullAfterItsRespawnTime) {
  struct Case {
    const char* name;
    float spawnTime, spawnEquipment, pointsEquipment;
    double back;   // seconds after the break
    float points;  // when it is back
  };
  const Case cases[] = {
      {"the stat's seconds", 3, 0, 0, 3, 30},
      {"equipment lengthens the wait", 3, 50, 0, 4.5, 30},
      {"equipment adds points", 2, 0, 20, 2, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GS::Health, 1000);
    SetStat(GS::Shield_Hp, 30);
    SetStat(GS::Shield_Spawn_Time, c.spawnTime);
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["enemyNub"] = 1;
    Start();
    ClearField();  // only the test strikes the fortress
    gp->dataGacha[GS::Shield_Spawn_Time] = c.spawnEquipment;
    gp->dataGacha[GS::Shield_Hp] = c.pointsEquipment;
    Seconds(0.6);  // armed 0.5 s in
    ASSERT_TRUE(gp->shield->activeSelf());
    ASSERT_EQ(gp->UpdateHealth(c.points + 10), 1);
    ASSERT_FALSE(gp->shield->activeSelf());
    EXPECT_FLOAT_EQ(gp->hpFortress, 990);
    Seconds(c.back - 0.1);
    EXPECT_FALSE(gp->shield->activeSelf()) << "too early";
    Seconds(0.2);
    EXPECT_TRUE(gp->shield->activeSelf());
    EXPECT_FLOAT_EQ(gp->shieldHp, c.points);
  }
}

}  // namespace
}  // namespace idlefort::test
