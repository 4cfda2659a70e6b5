// The passive weapons as the battle arms them: placement from the visible width and the unmodified
// Attack_Range, and a bomb blast that reaches two of the battle's own enemies.
#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/Bomb.h"
#include "battle/FrozenBomb.h"
#include "battle/SateLlite.h"
#include "battle/Trap.h"

namespace idlefort::test {
namespace {

constexpr float kEps = 1e-3f;

class WeaponsBattleTest : public BattleTest {
protected:
  WeaponsBattleTest() {
    // One still enemy per wave, removed by the tests: the field is theirs.
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["enemyNub"] = 1;
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;
  }
  void ClearWave() {
    for (auto& e : gp->listEnemy) e->Die();
    gp->listEnemy.clear();
  }
  // The pool's objects of a kind that are out on the field.
  template <class T>
  std::vector<T*> Shown(const std::string& key) {
    std::vector<T*> out;
    if (const PoolerController::Pool* p = gm->Pooler().Find(key)) {
      for (const auto& r : p->activeList) {
        if (PoolObject* o = r.Get(); o && o->gameObject().activeSelf()) out.push_back(static_cast<T*>(o));
      }
    }
    return out;
  }
  engine::Vec2 Centre() const { return gp->fortress->transform().position().xy(); }
};

TEST_F(WeaponsBattleTest, ArmedWeaponsRestAtTheirShareOfTheVisibleWidth) {
  SetStat(GameStats::Number_of_Bomb, 1);
  SetStat(GameStats::Number_Posion_Bomb, 1);
  SetStat(GameStats::Number_Frozen_Bomb, 1);
  SetStat(GameStats::Number_Trap, 8);
  SetStat(GameStats::Number_of_satellites, 1);
  Start();
  ClearWave();
  Seconds(0.5 + 1.1);  // arming, then the 1 s placement animations
  const float w = gp->screenSize;
  const engine::Vec2 c = Centre();

  // Attack_Range 40: w × 0.8 over 4.5, 3.5 and 6.
  struct Case {
    const char* key;
    float divisor;
  } cases[] = {{"Bomb", 4.5f}, {"PoisonBomb", 3.5f}, {"FrozenBomb", 6}};
  for (const Case& k : cases) {
    std::vector<PoolObject*> shown = Shown<PoolObject>(k.key);
    ASSERT_EQ(shown.size(), 1u) << k.key;
    const engine::Vec3 p = shown[0]->transform().position();
    EXPECT_NEAR(engine::Vec2::Distance(p.xy(), c), w * 0.8f / k.divisor, kEps) << k.key;
    EXPECT_EQ(p.z, 0) << k.key;
  }
  Bomb* bomb = Shown<Bomb>("Bomb")[0];
  EXPECT_NEAR(bomb->transform().position().x, c.x + bomb->rotationRadius * std::cos(bomb->angle), kEps);
  EXPECT_NEAR(bomb->transform().position().y, c.y + bomb->rotationRadius * std::sin(bomb->angle), kEps);

  // Traps at w × 0.8 / 2.5: below, above, left, right, then 315, 135, 45 and 225 degrees.
  const float r = w * 0.8f / 2.5f, d = r * std::sqrt(0.5f);
  const engine::Vec2 spots[] = {{0, -r}, {0, r}, {-r, 0}, {r, 0}, {d, -d}, {-d, d}, {d, d}, {-d, -d}};
  ASSERT_EQ(gp->listTrap.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const engine::Vec3 p = gp->listTrap[i]->transform().position();
    EXPECT_NEAR(p.x, c.x + spots[i].x, kEps) << "trap " << i;
    EXPECT_NEAR(p.y, c.y + spots[i].y, kEps) << "trap " << i;
    EXPECT_TRUE(gp->listTrap[i]->gameObject().activeInHierarchy()) << "trap " << i;
  }

  // The satellite's orbit lies between an eighth of the width and just inside the firing radius, at
  // the start and after a radius change (due within 89 s, animated over 2 s).
  ASSERT_EQ(gp->_listStateLite.size(), 1u);
  SateLlite* s = gp->_listStateLite[0].Get();
  const float lo = w * 0.125f, hi = 40 * w / 100 - 0.1f;
  EXPECT_GE(s->rotationRadius, lo);
  EXPECT_LE(s->rotationRadius, hi);
  EXPECT_NEAR(engine::Vec2::Distance(s->drone->transform().position().xy(), c), s->rotationRadius, kEps);
  const float first = s->rotationRadius;
  Seconds(89 + 2.1);
  EXPECT_NE(s->rotationRadius, first);
  EXPECT_GE(s->rotationRadius, lo);
  EXPECT_LE(s->rotationRadius, hi);
}

TEST_F(WeaponsBattleTest, TwoEnemiesInOneBlastAreBothHitAndOneReplacementIsPlaced) {
  SetStat(GameStats::Number_of_Bomb, 1);
  SetStat(GameStats::Bomb_Damage, 3);
  SetStat(GameStats::Bomb_Area, 12);  // blast radius w × 12 / 90
  Start();
  ClearWave();
  Seconds(0.5 + 1.1);
  ASSERT_EQ(Shown<Bomb>("Bomb").size(), 1u);
  Bomb* bomb = Shown<Bomb>("Bomb")[0];
  const engine::Vec2 at = bomb->transform().position().xy();
  const engine::Vec2 out = (at - Centre()).Normalized();
  const float blast = gp->screenSize * 12 / 90;
  ASSERT_GT(blast, 0.7f);

  EnemyBase& touching = PlaceEnemy(PrefabGame::Enemy, at);
  EnemyBase& inBlast = PlaceEnemy(PrefabGame::Enemy, at + out * 0.65f);  // clear of the resting bomb
  EnemyBase& outside = PlaceEnemy(PrefabGame::Enemy, at + out * (blast + 0.6f));
  Seconds(3.0 / 60);
  EXPECT_TRUE(bomb->gameObject().activeSelf()) << "the blast lasts 0.3 s";
  EXPECT_FLOAT_EQ(touching.health, kSpawnHealth - 3);
  EXPECT_FLOAT_EQ(inBlast.health, kSpawnHealth - 3);  // reached by the grown area, which started a second despawn
  EXPECT_FLOAT_EQ(outside.health, kSpawnHealth);

  Seconds(0.3);
  EXPECT_EQ(gp->countBomb, 1);
  const std::vector<Bomb*> shown = Shown<Bomb>("Bomb");
  ASSERT_EQ(shown.size(), 1u) << "one replacement";
  EXPECT_LT(engine::Vec2::Distance(shown[0]->transform().position().xy(), Centre()), 0.5f)
      << "the replacement sets out from the fortress";
  EXPECT_FALSE(shown[0]->isExplosive);
  // A second despawn routine would have ended 0.3 s after its contact, two frames after the first; the
  // replacement, eased out over 1 s, is still well short of the enemies wherever it is headed.
  Seconds(0.15);
  EXPECT_EQ(gp->countBomb, 1);
  EXPECT_EQ(Shown<Bomb>("Bomb").size(), 1u);
  EXPECT_FLOAT_EQ(touching.health, kSpawnHealth - 3);
  EXPECT_FLOAT_EQ(inBlast.health, kSpawnHealth - 3);
}

}  // namespace
}  // namespace idlefort::test
