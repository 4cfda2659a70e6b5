// A battle started on a damaged save: stored values the battle multiplies or adds to stay usable.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "battle/BattleFixture.h"
#include "core/Const.h"

namespace idlefort {
namespace {

class StoredValuesBattleTest : public test::BattleTest {};

// A stored speed that is not a number (or infinite, or absurd) once froze every later battle at game
// time NaN; the battle now runs at a speed step the lab allows.
TEST_F(StoredValuesBattleTest, ADamagedSpeedStillRunsTheBattle) {
  const float stored[] = {std::nanf(""), std::numeric_limits<float>::infinity(), -4, 1e30f};
  for (const float speed : stored) {
    rt.reset();  // one battle at a time, each on the save as the previous one left it
    store.reset();
    beforeStart = [speed](GameManager& gm) { gm.Profile().SetTimeScale(speed); };
    Start();
    const double before = rt->clock().time();
    Seconds(1);
    const double advanced = rt->clock().time() - before;
    EXPECT_TRUE(std::isfinite(rt->timeScale())) << speed;
    EXPECT_GE(rt->timeScale(), 1.0) << speed;
    EXPECT_TRUE(std::isfinite(advanced) && advanced > 0.5) << speed << ": " << advanced;
    EXPECT_TRUE(std::isfinite(hud->timeScaleX)) << speed;
  }
}

// A stone balance at the top of its range stays there when kills drop more stones.
TEST_F(StoredValuesBattleTest, StoneDropsSaturateTheBalance) {
  beforeStart = [](GameManager& gm) { gm.Store().SetInt(Const::STONE, INT_MAX - 1); };
  Start();
  for (int kill = 0; kill < 400; ++kill) hud->UpdateAsset(1, 1, {});  // a drop comes about 1 kill in 33
  EXPECT_EQ(gm->Store().GetInt(Const::STONE), INT_MAX);
  EXPECT_EQ(hud->stoneValue, INT_MAX);
}

}  // namespace
}  // namespace idlefort
