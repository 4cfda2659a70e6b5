// The battle's rates are rates of game time: firing, regeneration and the waves do not depend on the
// frame length or on the battle speed.
#include "battle/BattleFixture.h"

#include <cmath>

#include "battle/BulletBase.h"

namespace idlefort::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class RatesTest : public BattleTest {
protected:
  // The speed step the player picks (1, 1.5, ... up to the lab's limit); the time scale follows it.
  void SetSpeed(float step) {
    hud->timeScaleX = step;
    hud->SetTimeScaleGame();
  }
  // Game seconds of one 1/60 s frame at the current speed.
  double FrameGameSeconds() const { return kFrame * rt->timeScale(); }
  // Steps 1/60 s frames until `seconds` of game time have passed.
  void GameSeconds(double seconds) {
    const double end = rt->clock().time() + seconds;
    while (rt->clock().time() < end - 1e-9) rt->Step(kFrame);
  }
  int ShotsInFlight() const {
    int n = 0;
    for (engine::GameObject* c : gp->parent->children()) n += c->activeSelf() && c->GetComponent<BulletBase>() ? 1 : 0;
    return n;
  }
};

// Shots fired over a stretch of game time, counted as damage taken by a target that cannot die (each
// shot does 1) plus the shots still in flight.
TEST_F(RatesTest, FireRateHoldsAtEverySpeedAndAboveTheFrameRate) {
  struct Case {
    float shotsPerSecond, speed;
    double seconds;
  };
  const Case cases[] = {
      {7, 1, 10},    // a reset timer fires every 9th frame: 6.7 a second
      {7, 2, 10},    // ... and every 5th frame at double speed: 6.0
      {1.5f, 2.5f, 40},
      {90, 1, 5},    // more volleys than frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shotsPerSecond << " shots/s at speed " << c.speed);
    rt.reset();
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["enemyNub"] = 1;
    EnemyKind(1, 0)["speed"] = 0;
    EnemyKind(1, 1)["speed"] = 0;
    SetStat(GameStats::Attack, 1);
    SetStat(GameStats::Attack_Speed, c.shotsPerSecond);
    Start();
    for (auto& e : gp->listEnemy) e->Die();  // the wave's own enemy
    gp->listEnemy.clear();
    ASSERT_NEAR(gp->fireRate, 1 / c.shotsPerSecond, 1e-6);
    constexpr float kHealth = 1e6f;
    EnemyBase& target = PlaceEnemy(PrefabGame::Enemy, {1, 0}, kHealth);
    SetSpeed(c.speed);
    GameSeconds(1);  // into the steady rhythm
    const float before = target.health - static_cast<float>(ShotsInFlight());
    GameSeconds(c.seconds);
    const double fired = before - target.health + static_cast<float>(ShotsInFlight());
    EXPECT_NEAR(fired, c.shotsPerSecond * c.seconds, 1 + c.shotsPerSecond * FrameGameSeconds());
  }
}

TEST_F(RatesTest, RegenerationHealsItsRateAtEverySpeed) {
  struct Case {
    float pointsPerSecond, speed;
  };
  // One point per frame at most used to cap 115 a second at 60 (speed 1) and 30 (speed 2).
  const Case cases[] = {{115, 1}, {115, 2}, {3, 2.5f}, {400, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointsPerSecond << " points/s at speed " << c.speed);
    rt.reset();
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["speed"] = 0;  // nothing strikes
    SetStat(GameStats::Attack_Speed, 0);
    SetStat(GameStats::Health, 100000);
    SetStat(GameStats::Regeneration, c.pointsPerSecond);
    Start();
    SetSpeed(c.speed);
    constexpr double kSeconds = 4;
    gp->hpFortress = 1000;
    rt->Step(kFrame);  // the hurt fortress starts healing: the first point at once
    ASSERT_FLOAT_EQ(gp->hpFortress, 1001);
    GameSeconds(kSeconds);
    // Then one point every 1/rate seconds.
    EXPECT_NEAR(gp->hpFortress - 1001, c.pointsPerSecond * kSeconds, 1 + c.pointsPerSecond * FrameGameSeconds());
  }
}

// Spawns follow the wave's schedule in game time, however many fall into one frame.
TEST_F(RatesTest, SpawnsKeepTheWaveScheduleAtEverySpeed) {
  for (float speed : {1.0f, 2.0f, 2.5f}) {
    SCOPED_TRACE(testing::Message() << "speed " << speed);
    rt.reset();
    // 40 spawns over 2 s: most waits are shorter than a frame at double speed.
    WaveRow(1, 0) = {{"enemyNub", 40}, {"WaveIncrease", 1}, {"waveTime", 2}, {"firstEnemy", {0}},
                     {"middleEnemy", Json::array()}, {"lastEnemy", Json::array()}, {"curve", 1}, {"boss", "None"}};
    SetStat(GameStats::Attack_Speed, 0);  // nothing dies: the live count is the spawner's
    Start();
    SetSpeed(speed);
    GameSeconds(1);
    EXPECT_LT(LiveEnemies(), 40);
    GameSeconds(1);  // the wave began a frame before Start() returned
    EXPECT_EQ(LiveEnemies(), 40);
  }
}

// Waves of walkers that take three shots each, spawned faster than the fortress can shoot them, so kills
// follow the fire rate; the backlog reaches the wall, where regeneration keeps the fortress standing.
// Played at speed 1 and again faster, the same seeded battle clears the same waves with the same kills
// per game second.
TEST_F(RatesTest, TheSameBattleAtAHigherSpeedGivesTheSameKillsAndWavesPerGameSecond) {
  for (int r = 0; r < 50; ++r) {
    WaveRow(1, r) = {{"enemyNub", 12}, {"WaveIncrease", 1}, {"waveTime", 4}, {"firstEnemy", {0}},
                     {"middleEnemy", Json::array()}, {"lastEnemy", Json::array()}, {"curve", r % 3},
                     {"boss", "None"}};
  }
  EnemyKind(1, 0)["speed"] = 1.5;
  EnemyKind(1, 0)["health"] = 3;
  EnemyKind(1, 0)["attack"] = 40;
  SetStat(GameStats::Attack, 1);
  SetStat(GameStats::Attack_Speed, 7);
  SetStat(GameStats::Health, 150);
  SetStat(GameStats::Regeneration, 115);

  struct Outcome {
    int kills, waves;
    float lowestHealth;
    bool fell;
  };
  constexpr double kSeconds = 120;
  auto play = [&](float speed) {
    rt.reset();
    Start(0, 11);
    SetSpeed(speed);
    Outcome o{0, 0, gp->hpFortressMax, false};
    const double end = rt->clock().time() + kSeconds;
    while (rt->clock().time() < end - 1e-9 && !hud->isGameOver && hud->numberRevival == 0) {
      rt->Step(kFrame);
      o.lowestHealth = std::min(o.lowestHealth, gp->hpFortress);
    }
    o.kills = gp->enemyKill;
    o.waves = gp->indexWave;
    o.fell = hud->isGameOver || hud->numberRevival > 0;
    return o;
  };
  const Outcome base = play(1);
  ASSERT_FALSE(base.fell);
  ASSERT_LT(base.lowestHealth, 150 - 40);  // enemies did reach the wall
  ASSERT_GE(base.waves, 6);
  for (float speed : {2.0f, 2.5f}) {
    SCOPED_TRACE(testing::Message() << "speed " << speed);
    const Outcome fast = play(speed);
    EXPECT_FALSE(fast.fell);
    EXPECT_NEAR(fast.kills, base.kills, 3);
    EXPECT_NEAR(fast.waves, base.waves, 1);
  }
}

}  // namespace
}  // namespace idlefort::test
