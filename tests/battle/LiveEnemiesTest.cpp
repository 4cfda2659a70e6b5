// The battle keeps every live enemy tracked until it dies or the field is cleared, so a revival's clear
// (and every rule that walks the live enemies) reaches them all.
#include "battle/BattleFixture.h"

#include "battle/BulletBase.h"

namespace idlefort::test {
namespace {

TEST_F(BattleTest, MergeHalvesThatOutliveTheirWaveAreStillClearedByARevival) {
  SetStat(GameStats::Attack_Speed, 0);  // the fortress holds its fire
  for (int r = 0; r < 50; ++r) {
    WaveRow(1, r)["enemyNub"] = 1;
    WaveRow(1, r)["firstEnemy"] = {3};  // the merging kind
    WaveRow(1, r)["boss"] = "None";
  }
  for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;  // everyone stays where it appears
  Start();
  ASSERT_EQ(LiveEnemies(), 1);
  EnemyBase* parent = gp->listEnemy.front().Get();
  ASSERT_EQ(parent->merge, 1);

  // One shot kills it: the wave ends with its two halves alive (halves add no kills).
  BulletBase* shot = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
  shot->damage = 1000;
  parent->OnTriggerEnter(shot->gameObject());
  std::vector<engine::Ref<EnemyBase>> halves;
  for (auto& ref : gp->listEnemy) {
    if (EnemyBase* e = ref.Get(); e && e != parent && e->gameObject().activeSelf()) halves.push_back(ref);
  }
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(gp->indexWave, 1);

  Seconds(6);  // the next wave's spawner has waited its 5 s and sent its enemy
  EXPECT_EQ(LiveEnemies(), 3);
  gp->CleanEnemy(true);
  for (auto& half : halves) EXPECT_FALSE(half->gameObject().activeSelf()) << "a half survived the clear";
}

}  // namespace
}  // namespace idlefort::test
