// The simulator's buying policies: levels are bought through the rows' buttons, a player who buys
// goes further than one who does not, and a bad policy name is refused by name.
#include <gtest/gtest.h>

#include "battle/BattleSimulator.h"

namespace idlefort {
namespace {

TEST(SimulatorBuying, EveryPolicyBuysThroughTheRowsAndBuyingGoesFurther) {
  struct Row {
    BuyPolicy policy;
    int waves = 0, bought = 0;
  } rows[] = {{BuyPolicy::None}, {BuyPolicy::Cheapest}, {BuyPolicy::AttackFirst}, {BuyPolicy::Balanced}};
  for (Row& r : rows) {
    SimOptions o;
    o.zone = 1;
    o.seconds = 900;
    o.seed = 4;
    o.buy = r.policy;
    std::string error;
    auto result = RunSimulation(o, error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(result->buy, r.policy);
    r.waves = result->waves;
    r.bought = result->bought;
  }
  EXPECT_EQ(rows[0].bought, 0);
  for (size_t i = 1; i < std::size(rows); ++i) {
    SCOPED_TRACE(BuyPolicyName(rows[i].policy));
    EXPECT_GT(rows[i].bought, 5);
    EXPECT_GT(rows[i].waves, rows[0].waves);
  }
}

}  // namespace
}  // namespace idlefort
