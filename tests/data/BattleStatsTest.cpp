// The fortress's stat model, without a scene: values from the level curve, what the battle derives from
// them, which rows exist, and the numbers the upgrade rows show.
#include "data/BattleStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace idlefort {
namespace {

using GS = GameStats;
using SL = StatsLab;

// Builds one table row. startOutput is the value at level 0, initialOutput is added once per
// level, and levelOutput is added level × (level - 1) / 2 times. The default openLimit of 0 makes
// the row available from the start.
DataElement Row(GS s, float start, float initial = 0, float level = 0, ETable panel = ETable::Attack_Panel,
                int openLimit = 0) {
  DataElement row;
  row.type = s;
  row.table = panel;
  row.openLimit = openLimit;
  row.startOutput = start;
  row.initialOutput = initial;
  row.levelOutput = level;
  return row;
}

// Values, lab values and equipment chosen so that every factor of a formula changes its result: a
// factor left out or applied twice gives another number.
class BattleStatsTest : public ::testing::Test {
protected:
  BattleStatsTest() {
    // Each stat gets a row with openLimit 0, so no result is zero merely because its row is
    // closed. The rows' own outputs stay 0, since the derived numbers come from the values set
    // below.
    for (GS s : EnumValues<GS>()) table.Data.Insert(s, Row(s, 0));
    values[GS::Attack] = 10;
    values[GS::Attack_Speed] = 2;
    values[GS::Attack_Range] = 40;
    values[GS::Health] = 200;
    values[GS::Regeneration] = 4;
    values[GS::Critical_Shot_Damage] = 150;
    // The fractions are chosen to show when rounding happens: 2.6 + 1.5 = 4.1 gives 4 targets,
    // while cutting each part first would give 3. For satellites the equipment is cut before
    // adding, so 2 and 1.9 give 3.
    values[GS::Multi_Shot_Target_Number] = 2.6f;
    values[GS::Number_of_satellites] = 2;
    values[GS::Time_stun_due_to_satellite] = 1.5f;
    values[GS::Gold_Bonus_each_wave] = 3.7f;
    values[GS::Gold_Bonus_each_100_kills] = 10;
    values[GS::Gold_Bonus_after_Boss_Killed] = 7.9f;
    values[GS::Discount] = 20;
    values[GS::Shield_Hp] = 30;
    lab[SL::ATK_DMG] = 20;
    lab[SL::ATK_Speed_Added] = 25;
    lab[SL::ATK_Range_Added] = 10;
    lab[SL::Health] = 50;
    lab[SL::Health_Regen] = 100;
    lab[SL::Critical_DMG] = 10;
    lab[SL::Coin_Bonus_per_100_coins] = 15;
    equipment[GS::Attack] = 50;
    equipment[GS::Attack_Speed] = 60;
    equipment[GS::Attack_Range] = 10;
    equipment[GS::Health] = 10;
    equipment[GS::Regeneration] = 25;
    equipment[GS::Critical_Shot_Damage] = 20;
    equipment[GS::Multi_Shot_Target_Number] = 1.5f;
    equipment[GS::Number_of_satellites] = 1.9f;
    equipment[GS::Time_stun_due_to_satellite] = 0.5f;
    equipment[GS::Gold_Bonus_each_100_kills] = 30;
  }
  // Builds a new model from the fields as they are now, so a test must change values, table or
  // panels before calling this.
  BattleStats Stats() const { return BattleStats(&table, values, lab, equipment, panels, tower); }

  DataBase table;
  EnumMap<GS, float> values{};
  EnumMap<SL, float> lab{};
  EnumMap<GS, float> equipment{};
  PanelCounts panels;
  // Percentages for attack, speed and health, in that order.
  TowerBonus tower{10, 20, 30};
};

TEST(BattleStatValues, FollowTheLevelCurveOfEachRowAtItsOwnLevel) {
  DataBase table;
  table.Data.Insert(GS::Attack, Row(GS::Attack, 5, 2, 1));
  table.Data.Insert(GS::Health, Row(GS::Health, 100, 10, 0));
  EnumMap<GS, int> levels{};
  levels[GS::Attack] = 3;  // 5 + 3 × 2 + 1 × 3 × 2 / 2
  levels[GS::Health] = 2;
  // A level for a stat without a row must be harmless: its value reads 0.
  levels[GS::Regeneration] = 9;  // a stat the table lacks
  const auto v = BattleStats::Values(table, levels);
  EXPECT_FLOAT_EQ(v[GS::Attack], 14);
  EXPECT_FLOAT_EQ(v[GS::Health], 120);
  EXPECT_FLOAT_EQ(v[GS::Regeneration], 0);

  DataLab labTable;
  DataElementLab speed;
  speed.type = SL::Game_Speed;
  speed.startOutput = 1;
  speed.initialOutput = 0.5f;
  labTable.Data.Insert(SL::Game_Speed, speed);
  EnumMap<SL, int> labLevels{};
  // The lab follows the same kind of curve: 1 + 3 × 0.5 = 2.5. Health has no row here and reads 0.
  labLevels[SL::Game_Speed] = 3;
  const auto l = BattleStats::LabValues(labTable, labLevels);
  EXPECT_FLOAT_EQ(l[SL::Game_Speed], 2.5f);
  EXPECT_FLOAT_EQ(l[SL::Health], 0);
}

TEST_F(BattleStatsTest, DerivedNumbers) {
  struct Case {
    const char* name;
    std::function<double(const BattleStats&)> value;
    double expected;
  };
  // The expected values are worked out by hand from the fixture. For the range, the lab's 10 joins
  // the 40 before the equipment's 10 percent applies: 50 × 1.1 = 55 percent of a width of 5, or
  // 2.75; adding the lab afterwards would give 2.7. Gold per 100 kills is 14.95, rounded up to 15.
  const Case cases[] = {
      {"attack: G × stat × lab × tower", [](const BattleStats& s) { return s.Attack(); }, 10 * 1.5 * 1.2 * 1.1},
      {"attack speed", [](const BattleStats& s) { return s.AttackSpeed(); }, 2 * 1.6 * 1.25 * 1.2},
      {"fire rate", [](const BattleStats& s) { return s.FireRate(); }, 1 / (2 * 1.6 * 1.25 * 1.2)},
      {"range: the lab adds before G, in percent of the width", [](const BattleStats& s) { return s.Range(5); },
       1.1 * (40 + 10) * 5 / 100},
      {"health", [](const BattleStats& s) { return s.Health(); }, 200 * 1.1 * 1.5 * 1.3},
      {"regeneration", [](const BattleStats& s) { return s.RegenerationRate(); }, 4 * 1.25 * 2},
      {"critical factor", [](const BattleStats& s) { return s.CriticalFactor(); }, 1.2 * 150 * 1.1 / 100},
      {"multi-shot targets: whole part of stat + raw", [](const BattleStats& s) { return s.MultiShotTargets(); }, 4},
      {"satellites: stat + whole part of raw", [](const BattleStats& s) { return s.SatelliteCount(); }, 3},
      {"satellite stun", [](const BattleStats& s) { return s.SatelliteStun(); }, 1.5},
      {"gold each wave: whole part", [](const BattleStats& s) { return s.GoldEachWave(); }, 3},
      {"gold each 100 kills: rounded up", [](const BattleStats& s) { return s.GoldEach100Kills(); },
       std::ceil(10 * 1.3 * 1.15)},
      {"gold after a boss: whole part", [](const BattleStats& s) { return s.GoldAfterBoss(); }, 7},
      {"discount", [](const BattleStats& s) { return s.Discount(); }, 20},
      {"shield points", [](const BattleStats& s) { return s.ShieldPoints(); }, 30},
  };
  const BattleStats stats = Stats();
  // The tolerance grows with the expected value but never drops below 1e-4, as the inputs are
  // floats and the expected numbers are doubles.
  for (const Case& c : cases) EXPECT_NEAR(c.value(stats), c.expected, 1e-4 * std::max(1.0, c.expected)) << c.name;
}

TEST_F(BattleStatsTest, NoAttackSpeedNeverFiresAndEffectsWithoutTheirRowAreZero) {
  // The interval is one over the speed, so a speed of 0 must be caught before the division;
  // FireRate then returns kNeverSeconds.
  values[GS::Attack_Speed] = 0;
  for (GS s : {GS::Gold_Bonus_each_wave, GS::Gold_Bonus_each_100_kills, GS::Gold_Bonus_after_Boss_Killed,
               GS::Discount, GS::Shield_Hp}) {
    // Replaces the open rows with ones that need a count of 1, which the fixture's untouched panel
    // counts do not reach. The values stay nonzero, for example 20 for the discount, so a zero
    // result can only come from the closed row.
    table.Data.Insert(s, Row(s, 0, 0, 0, ETable::Gold_Panel, 1));
  }
  const BattleStats stats = Stats();
  EXPECT_EQ(stats.FireRate(), BattleStats::kNeverSeconds);
  EXPECT_EQ(stats.GoldEachWave(), 0);
  EXPECT_EQ(stats.GoldEach100Kills(), 0);
  EXPECT_EQ(stats.GoldAfterBoss(), 0);
  EXPECT_EQ(stats.Discount(), 0);
  EXPECT_EQ(stats.ShieldPoints(), 0);
}

TEST_F(BattleStatsTest, ARowExistsOnceItsOwnPanelsCountReachesItsOpenLimit) {
  struct Case {
    ETable panel;
    int openLimit;
    PanelCounts counts;
    bool available;
  };
  // Counts are listed in the order attack, health, gold, special. The refused cases give the other
  // panels enough, so reading the wrong count would open the row; a count above the limit, such as
  // 4 against 3, opens it too.
  const Case cases[] = {
      {ETable::Attack_Panel, 0, {0, 0, 0, 0}, true},
      {ETable::Attack_Panel, 2, {1, 5, 5, 5}, false},  // other panels' counts do not open it
      {ETable::Attack_Panel, 2, {2, 0, 0, 0}, true},
      {ETable::Hp_Panel, 1, {3, 0, 3, 3}, false},
      {ETable::Hp_Panel, 1, {0, 1, 0, 0}, true},
      {ETable::Gold_Panel, 3, {0, 0, 2, 9}, false},
      {ETable::Gold_Panel, 3, {0, 0, 4, 0}, true},
      {ETable::Sp_Panel, 1, {1, 1, 1, 0}, false},
      {ETable::Sp_Panel, 1, {0, 0, 0, 1}, true},
  };
  for (const Case& c : cases) {
    // Inserting under the same key replaces the previous case's row, so each case starts from its
    // own panel and limit.
    table.Data.Insert(GS::Stun_Chance, Row(GS::Stun_Chance, 0, 0, 0, c.panel, c.openLimit));
    panels = c.counts;
    EXPECT_EQ(Stats().Available(GS::Stun_Chance), c.available)
        << "panel " << ToName(c.panel) << " openLimit " << c.openLimit;
  }
  // Having no table at all and having a table without the row both count as unavailable, not as an
  // error.
  const EnumMap<GS, float> none{};
  EXPECT_FALSE(BattleStats(nullptr, none, lab, equipment, {}, {}).Available(GS::Attack));
  DataBase empty;
  EXPECT_FALSE(BattleStats(&empty, none, lab, equipment, {}, {}).Available(GS::Attack));
}

TEST(BattleStatRows, ShownValues) {
  struct Case {
    const char* name;
    GS stat;
    float start;
    int level;
    float equipment, tower, lab, expected;
  };
  // The steps run in order: level value, equipment, tower, lab, then rounding to two decimals.
  // With all of them, 1 × 1.5 × 1.2 × 1.25 = 2.25. The tie cases use 0.625 and 0.375 because
  // binary floats hold them exactly, so they are true ties: 62.5 goes to 62 and 37.5 to 38.
  const Case cases[] = {
      {"plain", GS::Deadhit, 3, 0, 0, 0, 0, 3},
      {"equipment as a percentage", GS::Attack, 10, 0, 25, 0, 0, 12.5f},
      {"equipment added to a count", GS::Number_of_satellites, 2, 0, 1, 0, 0, 3},
      {"equipment added to the stun", GS::Time_stun_due_to_satellite, 2, 0, 0.5f, 0, 0, 2.5f},
      {"the lab adds to the range", GS::Attack_Range, 10, 0, 0, 0, 2, 12},
      {"the lab as a percentage", GS::Health, 100, 0, 0, 0, 20, 120},
      {"tower bonus, then the lab", GS::Attack, 10, 0, 0, 10, 20, 13.2f},
      {"every step at once", GS::Attack_Speed, 1, 0, 50, 20, 25, 2.25f},
      {"the level's value", GS::Attack, 10, 2, 0, 0, 0, 14},  // start 10, initial 2
      {"two decimals, a tie down to even", GS::Deadhit, 0.5f, 0, 0, 0, 25, 0.62f},   // 0.625
      {"two decimals, a tie up to even", GS::Deadhit, 0.25f, 0, 0, 0, 50, 0.38f},    // 0.375
      {"two decimals, rounded", GS::Deadhit, 1, 0, 0, 0, 33.333f, 1.33f},
  };
  for (const Case& c : cases) {
    // Each row gains 2 per level, which matters only in the case with level 2: 10 + 2 × 2 = 14.
    // The others stay at level 0 and show their start value.
    const DataElement row = Row(c.stat, c.start, 2);
    EXPECT_FLOAT_EQ(BattleStats::RowValue(row, c.level, c.equipment, c.tower, c.lab), c.expected) << c.name;
  }
}

// The battle's rows, the lobby's rows and the battle read one model: a row shows the battle's own
// number, rounded, and the lobby's row the same without the tower.
TEST_F(BattleStatsTest, RowsShowTheBattlesOwnNumbers) {
  table.Data.Insert(GS::Attack, Row(GS::Attack, 10, 2));
  table.Data.Insert(GS::Attack_Speed, Row(GS::Attack_Speed, 2, 0.25f));
  table.Data.Insert(GS::Health, Row(GS::Health, 200, 15));
  EnumMap<GS, int> levels{};
  levels[GS::Attack] = 3;
  levels[GS::Attack_Speed] = 1;
  levels[GS::Health] = 4;
  // Overwrites the fixture's values with those of the levels above, giving 16 for attack, 2.25 for
  // speed and 260 for health. This has to come before Stats(), or the battle and the rows would
  // work from different numbers.
  values = BattleStats::Values(table, levels);
  const BattleStats stats = Stats();
  // Rounds as the rows do: nearbyint in the default mode takes ties to the even digit, where
  // std::round would take them away from zero.
  const auto round2 = [](double v) { return std::nearbyint(v * 100) / 100; };
  struct Case {
    GS stat;
    double battle;
    float towerBonus;
  };
  const Case cases[] = {{GS::Attack, stats.Attack(), tower.attack},
                        {GS::Attack_Speed, stats.AttackSpeed(), tower.speed},
                        {GS::Health, stats.Health(), tower.health}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToName(c.stat));
    // The last argument chooses whether the tower bonus counts. Attack in battle is 16 × 1.5 × 1.2
    // × 1.1 = 31.68.
    EXPECT_NEAR(stats.RowValue(c.stat, levels[c.stat], true), round2(c.battle), 1e-4);
    // The tower is a plain factor, so dividing by it recovers the lobby's number: 31.68 / 1.1 =
    // 28.8.
    EXPECT_NEAR(stats.RowValue(c.stat, levels[c.stat], false), round2(c.battle / (1 + c.towerBonus / 100)), 1e-4);
  }
  // RowValue works from the level it is given and not from the stored value for level 3, so the
  // next level can be shown early: 18 × 1.5 × 1.2 = 32.4.
  EXPECT_FLOAT_EQ(stats.RowValue(GS::Attack, levels[GS::Attack] + 1, false),
                  round2((10 + 4 * 2) * 1.5 * 1.2));  // the next level, as the row's "next" shows it
}

}  // namespace
}  // namespace idlefort
