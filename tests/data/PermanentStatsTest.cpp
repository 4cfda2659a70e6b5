// The factory's permanent rows and panel unlocks over a real store: values and prices on the level
// curve with their caps and units, a purchase that the next battle's stat model reads, and the walk
// through a panel's unlock offers.
#include "data/PermanentStats.h"

#include <gtest/gtest.h>

#include "core/TestPrefStore.h"
#include "data/BattleStats.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"

namespace idlefort {
namespace {

using GS = GameStats;

// Builds a row whose coin curve is the same in each case: 100 to start, 50 a level, and a step
// that grows by 10. Level 2 therefore costs 100 + 100 + 10 = 210. The sign of the limit carries
// meaning: a positive one is a ceiling, a negative one a floor at its absolute value, and 0 means
// no cap. The panel is left at its default, which the unlock test below relies on being the attack
// panel.
DataElement Row(GS s, float start, float initial, float level, float limit = 0, int percent = 0) {
  DataElement row;
  row.type = s;
  row.startOutput = start;
  row.initialOutput = initial;
  row.levelOutput = level;
  row.startCoin = 100;
  row.initialCoin = 50;
  row.levelCoin = 10;
  row.limit = limit;
  row.percent = percent;
  return row;
}

// Each case feeds one row, level and set of bonuses to PermanentStats::Row and compares the text a
// player would read. The percent field picks the unit: 0 prints the bare number, 1 adds "%", 2
// adds "s".
TEST(PermanentRowTest, ValuesPricesCapsAndUnits) {
  struct Case {
    const char* what;
    DataElement row;
    int level;
    float equipment, lab, discount;
    const char* now;
    const char* next;
    int shownPrice;
    bool atMax;
  };
  // The cap is judged on the current value, not the next. Interval at level 1 stands at 2 and its
  // next value is exactly the floor of 1.5, yet it is not at max. The next value is not clamped
  // either: a chance capped at 10 still shows "15%". Equipment and lab percentages multiply
  // instead of adding up: 10 * 1.2 * 1.1 = 13.2, where a sum would give 13.
  const Case cases[] = {
      // 10 + 2L + 0.5 L(L-1)/2: level 3 gives 17.5, level 4 gives 21; price 100 + 150 + 30 = 280.
      {"plain curve", Row(GS::Attack, 10, 2, 0.5f), 3, 0, 0, 0, "17.5", "21", 280, false},
      {"ceiling reached", Row(GS::Critical_Shot_Chance, 0, 5, 0, 10, 1), 2, 0, 0, 0, "10%", "15%", 210, true},
      {"ceiling not reached", Row(GS::Critical_Shot_Chance, 0, 5, 0, 10, 1), 1, 0, 0, 0, "5%", "10%", 150, false},
      // A falling stat with a floor of 1.5: 2.5 - 0.5 L.
      {"floor not reached", Row(GS::Interval, 2.5f, -0.5f, 0, -1.5f, 2), 1, 0, 0, 0, "2s", "1.5s", 150, false},
      {"floor reached", Row(GS::Interval, 2.5f, -0.5f, 0, -1.5f, 2), 2, 0, 0, 0, "1.5s", "1s", 210, true},
      {"no cap", Row(GS::Health, 0, 1000, 0, 0), 50, 0, 0, 0, "50000", "51000", 14850, false},
      // The range adds its lab value; a count stat adds its equipment.
      {"range adds lab", Row(GS::Attack_Range, 10, 0, 0), 0, 0, 2, 0, "12", "12", 100, false},
      {"satellites add equipment", Row(GS::Number_of_satellites, 2, 0, 0, 5), 0, 1, 0, 0, "3", "3", 100, false},
      {"equipment as percent", Row(GS::Attack, 10, 0, 0), 0, 20, 10, 0, "13.2", "13.2", 100, false},
      // Lab discount 20 on 1000; a price of 100.6 shows 101.
      {"discount", Row(GS::Attack, 1, 0, 0), 0, 0, 0, 20, "1", "1", 80, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PermanentRow r = PermanentStats::Row(c.row, c.level, c.equipment, c.lab, c.discount);
    EXPECT_EQ(PermanentRow::ValueText(r.now, c.row.percent), c.now);
    EXPECT_EQ(PermanentRow::ValueText(r.next, c.row.percent), c.next);
    EXPECT_EQ(r.shownPrice, c.shownPrice);
    EXPECT_EQ(r.atMax, c.atMax);
  }
  // The shown price is rounded, so the start coin gets a fraction here. The second half checks the
  // unrounded price: 1000 less 20 percent is 800.
  DataElement odd = Row(GS::Attack, 1, 0, 0);
  odd.startCoin = 100.6f;
  odd.initialCoin = odd.levelCoin = 0;
  const PermanentRow r = PermanentStats::Row(odd, 0, 0, 0, 0);
  EXPECT_EQ(r.shownPrice, 101);
  odd.startCoin = 1000;
  EXPECT_FLOAT_EQ(PermanentStats::Row(odd, 0, 0, 0, 20).price, 800);
}

// Attack needs no unlock, the critical chance needs one, and the range bonus and the multi shot
// need two each. Health sits on the other panel, so it must stay out of the attack panel's
// results. The attack panel has two offers, at 300 and 500 gold; the health panel has no list at
// all.
class FactoryStoreTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    profile = std::make_unique<GameProfile>(Store());
    player = std::make_unique<PlayerController>(Store());
    table.Data.Insert(GS::Attack, Row(GS::Attack, 10, 2, 0));
    DataElement crit = Row(GS::Critical_Shot_Chance, 5, 1, 0);
    crit.openLimit = 1;
    table.Data.Insert(GS::Critical_Shot_Chance, crit);
    DataElement range = Row(GS::Range_Damage_Bonus, 5, 1, 0);
    range.openLimit = 2;
    table.Data.Insert(GS::Range_Damage_Bonus, range);
    DataElement multi = Row(GS::Multi_Shot_Target_Number, 1, 1, 0, 5);
    multi.openLimit = 2;
    table.Data.Insert(GS::Multi_Shot_Target_Number, multi);
    DataElement hp = Row(GS::Health, 100, 10, 0);
    hp.table = ETable::Hp_Panel;
    table.Data.Insert(GS::Health, hp);
    unlocks.Data.Insert(ETable::Attack_Panel, {{"A", "AT", 300}, {"B", "BT", 500}});
  }
  std::unique_ptr<GameProfile> profile;
  std::unique_ptr<PlayerController> player;
  DataBase table;
  DataUnlock unlocks;
};

// The price is passed in by the caller and may carry a fraction. The charge drops it: 1000 gold
// less a price of 100.6 leaves 900.
TEST_F(FactoryStoreTest, APurchaseRaisesTheNextBattlesStatAndTakesTheWholeGold) {
  profile->SetGold(1000);
  const PermanentRow before = PermanentStats::Row(*table.Data.Find(GS::Attack), 0, 0, 0, 0);
  EXPECT_EQ(PermanentStats::Buy(*profile, *player, table, GS::Attack, 100.6f), PermanentStats::Result::Bought);
  EXPECT_EQ(profile->GetGold(), 900);
  // The battle reads the saved record through the same model.
  PlayerController battleSide(Store());
  // A second controller over the same store sees the new level only if the purchase was saved, not
  // merely raised in memory. One level makes the attack 10 + 2 = 12.
  battleSide.GetPlayer();
  const auto values = BattleStats::Values(table, battleSide.playerInfo.player);
  EXPECT_FLOAT_EQ(values[GS::Attack], 12);
  EXPECT_GT(values[GS::Attack], before.now);

  // The balance is compared with the full price, fraction included. 100 gold do not cover 100.5,
  // although the charge would have been 100.
  profile->SetGold(100);
  EXPECT_EQ(PermanentStats::Buy(*profile, *player, table, GS::Attack, 100.5f), PermanentStats::Result::NotGold);
  EXPECT_EQ(profile->GetGold(), 100);
  // Reading the record again shows that the refused purchase left the stored level at 1.
  player->GetPlayer();
  EXPECT_EQ(player->playerInfo.player[GS::Attack], 1);
}

TEST_F(FactoryStoreTest, TheUnlockWalkOpensRowsAndEndsTheOffer) {
  profile->SetGold(1000);
  // Reads the panel counts from the profile on each call, so it shows the effect of an unlock that
  // has just been made.
  auto shown = [&] {
    std::vector<GS> out;
    const PanelCounts counts = ReadPanelCounts(*profile);
    for (const auto& [s, row] : table.Data)
      if (row.table == ETable::Attack_Panel && RowShown(row, counts)) out.push_back(s);
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<GS>{GS::Attack}));
  ASSERT_NE(PermanentStats::Offer(unlocks, ETable::Attack_Panel, 0), nullptr);
  EXPECT_EQ(PermanentStats::Offer(unlocks, ETable::Hp_Panel, 0), nullptr);  // a panel with no list offers nothing

  EXPECT_EQ(PermanentStats::Unlock(*profile, unlocks, ETable::Attack_Panel), PermanentStats::UnlockResult::Unlocked);
  EXPECT_EQ(profile->GetGold(), 700);
  // OpenedAt gives the rows whose limit equals the count exactly, which are the ones this unlock
  // has newly opened. Attack, open from the start, is not among them.
  EXPECT_EQ(PermanentStats::OpenedAt(table, ETable::Attack_Panel, 1), (std::vector<GS>{GS::Critical_Shot_Chance}));
  EXPECT_EQ(shown(), (std::vector<GS>{GS::Attack, GS::Critical_Shot_Chance}));
  // The number of unlocks already made is the index of the next offer: 0 gives "A", 1 gives "B",
  // and 2 lies past the end of the list.
  EXPECT_EQ(PermanentStats::Offer(unlocks, ETable::Attack_Panel, 1)->name, "B");

  EXPECT_EQ(PermanentStats::Unlock(*profile, unlocks, ETable::Attack_Panel), PermanentStats::UnlockResult::Unlocked);
  EXPECT_EQ(PermanentStats::OpenedAt(table, ETable::Attack_Panel, 2),
            (std::vector<GS>{GS::Range_Damage_Bonus, GS::Multi_Shot_Target_Number}));
  EXPECT_EQ(shown().size(), 4u);
  // The list is used up: no offer, no charge.
  EXPECT_EQ(PermanentStats::Offer(unlocks, ETable::Attack_Panel, 2), nullptr);
  EXPECT_EQ(PermanentStats::Unlock(*profile, unlocks, ETable::Attack_Panel), PermanentStats::UnlockResult::NoOffer);
  EXPECT_EQ(profile->GetGold(), 200);
  // The battle's model sees the rows from the same counts.
  EnumMap<GS, float> values{}, equipment{};
  EnumMap<StatsLab, float> lab{};
  // Two unlocks are stored, which meets the range bonus's limit of 2. With a handmade count of 1
  // for the attack panel the same row is not available.
  EXPECT_TRUE(BattleStats(&table, values, lab, equipment, ReadPanelCounts(*profile), {}).Available(GS::Range_Damage_Bonus));
  EXPECT_FALSE(BattleStats(&table, values, lab, equipment, PanelCounts{1, 0, 0, 0}, {}).Available(GS::Range_Damage_Bonus));

  // Without a list there is no price to hold against the 10 gold, so the answer is NoOffer and not
  // a refusal over money.
  GameProfile poor(Store());
  poor.SetGold(10);
  EXPECT_EQ(PermanentStats::Unlock(poor, unlocks, ETable::Hp_Panel), PermanentStats::UnlockResult::NoOffer);
}

}  // namespace
}  // namespace idlefort
