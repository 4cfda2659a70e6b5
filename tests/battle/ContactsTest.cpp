// What a contact does to an enemy, through the battle's physics steps: poison bombs tick, traps hurt and
// stun, frozen and enemy blasts reach twice their resting radius, and the health bar measures against the
// health the enemy was spawned with.
#include "battle/BattleFixture.h"

#include <vector>

#include "battle/Bomb.h"
#include "battle/BulletBase.h"
#include "battle/FrozenBomb.h"
#include "battle/Trap.h"

namespace idlefort::test {
namespace {

using GS = GameStats;
constexpr double kFrame = 1.0 / 60;

class ContactsTest : public BattleTest {
protected:
  ContactsTest() {
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["enemyNub"] = 1;
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;
    SetStat(GS::Attack_Speed, 0);  // the fortress holds its fire
  }
  void Begin() {
    Start();
    ClearField();
  }
  // A weapon from its pool, resting at a point (not sent out from the fortress). The battle counts it
  // as one of its own, so the one replacement it asks for when spent is not placed.
  template <class T>
  T& PlaceWeapon(T& prefab, engine::Vec2 at) {
    T* w = gm->Pooler().Spawn(prefab);
    w->gameObject().SetParent(gp->parent.Get(), false);
    w->transform().SetPosition({at.x, at.y, 0});
    w->centerPoint = gp->fortress;
    return *w;
  }
};

// Away from the fortress, and beyond where the battle's own weapons rest.
constexpr engine::Vec2 kSpot{0, 1.7f};

TEST_F(ContactsTest, PoisonBombTicksAtOnceAndEveryFiveSecondsAndTwoBombsTickTwice) {
  struct Case {
    const char* name;
    int bombs;
  };
  const Case cases[] = {{"one bomb", 1}, {"two bombs, two routines", 2}};
  // Game seconds after the contact, and the ticks each bomb has dealt by then.
  const struct {
    double at;
    int ticks;
  } timeline[] = {{0.1, 1}, {4.9, 1}, {5.1, 2}, {10.1, 3}, {15.1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    Begin();
    for (int i = 0; i < c.bombs; ++i) {
      Bomb& bomb = PlaceWeapon(*gp->poisionBomb, kSpot);
      bomb.damage = 3;
      bomb.area = 1;
    }
    gp->countPoisonBomb = c.bombs;
    EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, kSpot, 100);
    double now = 0;
    for (const auto& t : timeline) {
      Seconds(t.at - now);
      now = t.at;
      EXPECT_FLOAT_EQ(e.health, 100.0f - 3.0f * static_cast<float>(t.ticks * c.bombs)) << "at " << t.at << " s";
    }
    EXPECT_EQ(gp->countPoisonBomb, 0) << "spent, and no replacement asked for";
  }
}

// Two enemies walk into the trap below the fortress, the second while it recharges: both take its
// damage and stand still for its stun time.
TEST_F(ContactsTest, TrapHurtsAndStunsEveryEnemyThatWalksIntoItAlsoWhileItRecharges) {
  struct Case {
    const char* name;
    float damage, stun;
  };
  const Case cases[] = {{"short stun", 3, 0.4f}, {"long stun", 5, 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetStat(GS::Number_Trap, 1);
    SetStat(GS::Interval, 5);
    SetStat(GS::DMG_Trap, c.damage);
    SetStat(GS::Stun_Time_Trap, c.stun);
    Begin();
    Seconds(0.6);  // armed: trap 0 lies below the fortress
    const float trapY = gp->listTrap[0]->transform().position().y;
    ASSERT_LT(trapY, -1.5f);
    std::vector<EnemyBase*> walkers;
    for (float start : {0.6f, 0.9f}) {
      EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {0, trapY - start}, 100);
      e.speed = 0.5f;
      e.MoveEnemy(gp->fortress.Get());
      walkers.push_back(&e);
    }
    // Frame by frame for 4 s: each walker's height and health.
    std::vector<std::vector<float>> y(2), hp(2);
    for (int f = 0; f < 240; ++f) {
      rt->Step(kFrame);
      for (size_t i = 0; i < 2; ++i) {
        y[i].push_back(walkers[i]->transform().position().y);
        hp[i].push_back(walkers[i]->health);
      }
    }
    EXPECT_FALSE(gp->listTrap[0]->isGrow) << "still recharging from the first touch";
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE("walker " + std::to_string(i));
      size_t hit = 0;
      while (hit < hp[i].size() && hp[i][hit] == 100) ++hit;
      ASSERT_LT(hit, hp[i].size()) << "never touched the trap";
      EXPECT_FLOAT_EQ(hp[i].back(), 100 - c.damage);
      size_t moved = hit + 1;
      while (moved < y[i].size() && y[i][moved] == y[i][hit]) ++moved;
      EXPECT_NEAR(static_cast<double>(moved - hit - 1) * kFrame, c.stun, 2.5 * kFrame);
    }
  }
}

// Contact distances: a plain enemy's radius is 0.16, a resting frozen bomb's 0.14 and an explosive
// enemy's 0.176. An enemy at `offset` from the blast is reached only if the blast's radius doubled.
TEST_F(ContactsTest, FrozenBlastReachesTwiceTheBombsRadiusAndSlowsWhatItHits) {
  struct Case {
    float offset;
    bool hit;
  };
  const Case cases[] = {{0.2f, true}, {0.37f, true}, {0.5f, false}};  // undoubled it reaches 0.30
  Begin();
  FrozenBomb& bomb = PlaceWeapon(*gp->frozenBomb, kSpot);
  bomb.damage = 5;
  bomb.slow = 40;
  bomb.time = 1;
  gp->countFrozen = 1;
  EnemyBase& trigger = PlaceEnemy(PrefabGame::Enemy, kSpot, 100);  // sets it off
  std::vector<EnemyBase*> others;
  for (const Case& c : cases) {
    EnemyBase& e = PlaceEnemy(PrefabGame::Enemy, {kSpot.x + c.offset, kSpot.y}, 100);
    e.speed = 2;
    others.push_back(&e);
  }
  Seconds(0.5);
  EXPECT_FLOAT_EQ(trigger.health, 95);
  for (size_t i = 0; i < others.size(); ++i) {
    SCOPED_TRACE("offset " + std::to_string(cases[i].offset));
    EXPECT_FLOAT_EQ(others[i]->health, cases[i].hit ? 95 : 100);
    EXPECT_FLOAT_EQ(others[i]->speed, cases[i].hit ? 1.2f : 2);
  }
}

TEST_F(ContactsTest, ExplosiveEnemyBlastReachesTwiceItsRadius) {
  struct Case {
    float offset;
    bool hit;
  };
  const Case cases[] = {{0.3f, true}, {0.45f, true}, {0.6f, false}};  // undoubled it reaches 0.336
  Begin();
  EnemyBase& boom = PlaceEnemy(PrefabGame::Enemy_Explosive, kSpot, 5);
  boom.attack = 7;
  boom.MoveEnemy(gp->fortress.Get());
  std::vector<EnemyBase*> others;
  for (const Case& c : cases) others.push_back(&PlaceEnemy(PrefabGame::Enemy, {kSpot.x - c.offset, kSpot.y}, 50));
  rt->Step();
  boom.DieEnemy();
  Seconds(0.3);
  ASSERT_TRUE(boom.isDie);
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_FLOAT_EQ(others[i]->health, cases[i].hit ? 43 : 50) << "offset " << cases[i].offset;
  }
}

// The bar's width is the share of the spawn health left: the spawn health is the kind's health times
// the wave's multiplier (or half the parent's for a merge half), never the template's own 10.
TEST_F(ContactsTest, HealthBarShowsTheShareOfTheSpawnHealthLeft) {
  struct Case {
    const char* name;
    float waveIncrease;
    bool half;
    float shot, share;
  };
  const Case cases[] = {
      {"wave enemy", 1, false, 6, 0.75f},          // 18 of 24
      {"stronger wave", 1.5f, false, 27, 0.25f},   // 9 of 36
      {"merge half", 1, true, 3, 0.75f},           // 9 of 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    WaveRow(1, 0)["WaveIncrease"] = c.waveIncrease;
    WaveRow(1, 0)["firstEnemy"] = {c.half ? 3 : 0};  // the fixture's kind 3 is the merging enemy
    WaveRow(1, 0)["middleEnemy"] = Json::array();
    WaveRow(1, 0)["lastEnemy"] = Json::array();
    Start();
    ASSERT_EQ(gp->listEnemy.size(), 1u);
    EnemyBase* e = gp->listEnemy[0].Get();
    ASSERT_FLOAT_EQ(e->health, kSpawnHealth * c.waveIncrease);
    if (c.half) {
      e->DieEnemy();  // splits into two halves of 12
      ASSERT_EQ(gp->listEnemy.size(), 3u);
      e = gp->listEnemy[1].Get();
      ASSERT_FLOAT_EQ(e->health, kSpawnHealth / 2);
    }
    BulletBase* shot = gm->Pooler().Spawn(*gp->prefabBullet["Skin_Tower_1_lv1"]);
    shot->damage = c.shot;
    shot->gameObject().SetParent(gp->parent.Get(), false);
    shot->transform().SetPosition(e->transform().position());
    rt->Step();
    ASSERT_FALSE(shot->gameObject().activeSelf()) << "the shot hit";
    EXPECT_TRUE(e->process->activeSelf());
    EXPECT_NEAR(e->percent->transform().localScale().x, e->maxSize * c.share, 1e-5);
  }
}

}  // namespace
}  // namespace idlefort::test
