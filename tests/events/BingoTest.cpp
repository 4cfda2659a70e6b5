// The bingo's records and rules: a fresh card, a seeded roll, lines, rewards kept across a restart,
// the reset rule, the grand-prize gate, the egg exchange, the daily quests, and records whose lists do
// not fit the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/KSConst.h"
#include "core/KSHelper.h"
#include "core/TestPrefStore.h"
#include "data/BingoData.h"
#include "data/GameProfile.h"
#include "engine/core/Random.h"
#include "events/BingoTable.h"

namespace idlefort {
namespace {

constexpr int64_t kDay24 = 1'798'070'400;  // 2026-12-24 00:00 UTC

class BingoTest : public test::StoreTest {
protected:
  BingoData& Fresh() {
    data = std::make_unique<BingoData>(Store());
    data->Load(random, kDay24);
    return *data;
  }
  // Lights `cells` as if rolled (in order), leaving the card otherwise as it is.
  void Light(std::initializer_list<int> cells) {
    for (int c : cells) data->bingoData.listIndexSelect.push_back(c);
  }
  engine::Random random{7};
  std::unique_ptr<BingoData> data;
  GameProfile& Prof() {
    if (!profile_) profile_ = std::make_unique<GameProfile>(Store());
    return *profile_;
  }
  std::unique_ptr<GameProfile> profile_;
  DataBingo table = events::BingoRewardTable();
};

TEST_F(BingoTest, NewRecordIsAShuffledCardSavedAtOnce) {
  BingoData& b = Fresh();
  const BingoDataModel& m = b.bingoData;
  std::vector<int> cells = m.listIndexReward, lines = m.listIndexRewardBig;
  std::sort(cells.begin(), cells.end());
  std::sort(lines.begin(), lines.end());
  std::vector<int> want25(25), want12(12);
  std::iota(want25.begin(), want25.end(), 0);
  std::iota(want12.begin(), want12.end(), 0);
  EXPECT_EQ(cells, want25);
  EXPECT_EQ(lines, want12);
  EXPECT_NE(m.listIndexReward, want25) << "not shuffled";
  EXPECT_EQ(m.listIsSelectItemBig, std::vector<bool>(12, false));
  EXPECT_TRUE(m.listIndexSelect.empty());
  EXPECT_EQ((std::array{m.numberRoll, m.eggs, m.ChageCrystal, m.ChageGold, m.ChangPoison}),
            (std::array{0, 0, 50, 1000, 100}));
  BingoData again(Store());
  again.Load(random, kDay24);
  EXPECT_EQ(again.bingoData, m) << "saved at once and read back";
  EXPECT_GE(table.DataRewardItem.size(), 25u);
  EXPECT_GE(table.DataReward.size(), 12u);
}

TEST_F(BingoTest, SeededRollSpendsLightsPaysAndSavesBeforeAnyAnimation) {
  BingoData& b = Fresh();
  b.bingoData.eggs = 1;
  EXPECT_FALSE(b.CanRoll());
  EXPECT_EQ(b.Roll(random, table, Prof()).cell, -1) << "one egg rolls nothing";
  EXPECT_EQ(b.bingoData.eggs, 1);

  b.bingoData.eggs = 4;
  engine::Random a(11), same(11);
  const int gold = Prof().GetGold(), crystal = Prof().GetCrystal(), poison = Prof().GetPoison(),
            chest = Prof().GetChest();
  const BingoRoll roll = b.Roll(a, table, Prof());
  ASSERT_GE(roll.cell, 0);
  // The same seed picks the same free cell.
  std::vector<int> free(25);
  std::iota(free.begin(), free.end(), 0);
  EXPECT_EQ(roll.cell, free[static_cast<size_t>(same.Range(0, 25))]);
  // What a restart now reads: eggs spent, the cell lit, the roll counted, its reward paid.
  BingoData restarted(Store());
  restarted.Load(random, kDay24);
  EXPECT_EQ(restarted.bingoData.eggs, 2);
  EXPECT_EQ(restarted.bingoData.listIndexSelect, std::vector<int>{roll.cell});
  EXPECT_EQ(restarted.bingoData.numberRoll, 1);
  const RewardElement paid = table.DataRewardItem[static_cast<size_t>(b.bingoData.listIndexReward[static_cast<size_t>(roll.cell)])];
  const int gained = (Prof().GetGold() - gold) + (Prof().GetCrystal() - crystal) + (Prof().GetPoison() - poison) +
                     (Prof().GetChest() - chest);
  EXPECT_EQ(gained, paid.value);

  // Rolls never repeat a cell, and a full card cannot roll.
  b.bingoData.eggs = 100;
  while (b.CanRoll()) b.Roll(random, table, Prof());
  std::vector<int> lit = b.bingoData.listIndexSelect;
  std::sort(lit.begin(), lit.end());
  EXPECT_EQ(lit, free);
  EXPECT_EQ(b.bingoData.eggs, 100 - 2 * 24);

  // The one free cell left completes its row, its column and the diagonal in one roll; all three wait.
  b.bingoData.listIndexSelect.erase(std::find(b.bingoData.listIndexSelect.begin(), b.bingoData.listIndexSelect.end(), 0));
  b.bingoData.listPendingReward.clear();
  for (int line = 0; line < 12; ++line) b.bingoData.listIsSelectItemBig[static_cast<size_t>(line)] = line != 0 && line != 6 && line != 11;
  const BingoRoll last = b.Roll(random, table, Prof());
  EXPECT_EQ(last.cell, 0);
  EXPECT_EQ(last.lines, (std::vector<int>{0, 6, 11}));
  BingoData saved(Store());
  saved.Load(random, kDay24);
  EXPECT_EQ(saved.bingoData.listPendingReward, (std::vector<int>{0, 6, 11}));
}

TEST_F(BingoTest, LineDetection) {
  struct Case {
    std::vector<int> lit;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, {0}},
      {{20, 21, 22, 23, 24}, {4}},
      {{0, 1, 2, 3, 4, 5, 10, 15, 20}, {0, 6}},  // row 0 and column 0 at once
      {{4, 8, 12, 16, 20}, {5}},                  // the anti-diagonal
      {{0, 6, 12, 18, 24}, {11}},                 // the diagonal
      {{4, 9, 14, 19, 24}, {10}},                 // column 4
      {{0, 1, 2, 3, 5, 6}, {}},
  };
  for (const Case& c : cases) {
    BingoData& b = Fresh();
    b.bingoData.listIndexSelect = c.lit;
    EXPECT_EQ(b.CheckBingo(), c.lines);
    EXPECT_EQ(b.bingoData.listPendingReward, c.lines);
    EXPECT_TRUE(b.CheckBingo().empty()) << "a paid line is found once";
    Store().DeleteAll();
  }
}

// A roll that completes row 0 and column 0 at once: both rewards wait in the saved record, survive a
// restart with the pop-up never closed, and are paid once, x1, when the card is next shown; the card
// with 2 lines paid stays. A third line's pay-out starts a fresh card and keeps the rolls.
TEST_F(BingoTest, PendingRewardsAndTheResetRule) {
  BingoData& b = Fresh();
  b.bingoData.listIndexSelect = {1, 2, 3, 4, 5, 10, 15, 20, 0};
  ASSERT_EQ(b.CheckBingo(), (std::vector<int>{0, 6}));
  b.SaveDataBingo();
  const std::vector<RewardElement> owed = b.PendingRewards(table);
  ASSERT_EQ(owed.size(), 2u);
  int owedGold = 0;
  for (const RewardElement& r : owed) owedGold += r.type == TypeItem::COIN ? r.value : 0;

  BingoData restarted(Store());
  restarted.Load(random, kDay24);
  EXPECT_EQ(restarted.bingoData.listPendingReward, (std::vector<int>{0, 6}));
  const int gold = Prof().GetGold();
  EXPECT_FALSE(restarted.OnShow(table, Prof(), random)) << "two lines: the card stays";
  EXPECT_EQ(Prof().GetGold() - gold, owedGold);
  EXPECT_TRUE(restarted.bingoData.listPendingReward.empty());
  EXPECT_FALSE(restarted.OnShow(table, Prof(), random));
  EXPECT_EQ(Prof().GetGold() - gold, owedGold) << "paid once";

  // The third line: x2 after the video, then a fresh card; rolls and eggs stay.
  restarted.bingoData.numberRoll = 40;
  restarted.bingoData.eggs = 6;
  for (int cell : {6, 7, 8, 9}) restarted.bingoData.listIndexSelect.push_back(cell);
  ASSERT_EQ(restarted.CheckBingo(), std::vector<int>{1});
  const RewardElement third = restarted.PendingRewards(table).at(0);
  const int before = Prof().GetGold() + Prof().GetCrystal() + Prof().GetPoison() + Prof().GetChest();
  EXPECT_TRUE(restarted.PayPending(2, table, Prof(), random));
  EXPECT_EQ(Prof().GetGold() + Prof().GetCrystal() + Prof().GetPoison() + Prof().GetChest() - before,
            2 * third.value);
  EXPECT_TRUE(restarted.bingoData.listIndexSelect.empty());
  EXPECT_EQ(restarted.bingoData.PaidLines(), 0);
  EXPECT_EQ(restarted.bingoData.numberRoll, 40);
  EXPECT_EQ(restarted.bingoData.eggs, 6);

  // A card stopped after its third line (saved paid, nothing pending) starts over when shown.
  restarted.bingoData.listIsSelectItemBig = {true, true, true, false, false, false, false, false, false, false, false, false};
  restarted.bingoData.listIndexSelect = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20};
  restarted.SaveDataBingo();
  BingoData stopped(Store());
  stopped.Load(random, kDay24);
  EXPECT_TRUE(stopped.OnShow(table, Prof(), random));
  EXPECT_TRUE(stopped.bingoData.listIndexSelect.empty());
}

TEST_F(BingoTest, GrandPrizeGateAndExchange) {
  BingoData& b = Fresh();
  b.bingoData.numberRoll = 149;
  EXPECT_FALSE(b.ClaimGrandPrize(Prof()));
  b.bingoData.numberRoll = 150;
  const int crystal = Prof().GetCrystal();
  EXPECT_TRUE(b.ClaimGrandPrize(Prof()));
  EXPECT_EQ(Prof().GetCrystal() - crystal, BingoRules::kPrizeCrystal);
  EXPECT_TRUE(Prof().GetBoolToName("ClaimBingo")) << "the tower's ownership flag";
  EXPECT_FALSE(b.ClaimGrandPrize(Prof())) << "once";

  struct Case {
    int type, eggsHeld, asked, granted, eggsLeft, limitLeft;
  };
  const Case cases[] = {
      {1, 10, 2, 1500, 8, 998},  // 2 eggs for gold: 1500 gold
      {0, 10, 99, 30, 0, 40},    // clamped to the eggs held
      {2, 3, 0, 10, 2, 99},      // at least one egg
      {1, 0, 1, 0, 0, 1000},     // no eggs: nothing
  };
  for (const Case& c : cases) {
    BingoData& e = Fresh();
    e.bingoData.eggs = c.eggsHeld;
    EXPECT_EQ(e.CanExchange(c.type), c.eggsHeld > 0);
    EXPECT_EQ(e.Exchange(c.type, c.asked, Prof()), c.granted) << "type " << c.type;
    EXPECT_EQ(e.bingoData.eggs, c.eggsLeft);
    EXPECT_EQ(e.ExchangeLimit(c.type), c.limitLeft);
    Store().DeleteAll();
  }
  BingoData& limited = Fresh();
  limited.bingoData.eggs = 500;
  limited.bingoData.ChangPoison = 3;
  EXPECT_EQ(limited.ExchangeMax(2), 3);
  EXPECT_EQ(limited.Exchange(2, 3, Prof()), 30);
  EXPECT_FALSE(limited.CanExchange(2)) << "the used-up limit disables its button";
  limited.BuyEggs(2);
  EXPECT_EQ(limited.bingoData.eggs, 597);
}

TEST_F(BingoTest, DailyQuests) {
  BingoData& b = Fresh();
  EXPECT_TRUE(b.QuestDone(0));
  EXPECT_FALSE(b.QuestDone(1));
  const int gold = Prof().GetGold();
  EXPECT_TRUE(b.ClaimQuest(0, Prof()));
  EXPECT_FALSE(b.ClaimQuest(0, Prof()));
  EXPECT_EQ(Prof().GetGold() - gold, 1000);
  b.questData.passWave = 100;
  const int tickets = Prof().GetIntToName("TICKET_ADS");
  EXPECT_TRUE(b.ClaimQuest(1, Prof()));
  EXPECT_EQ(Prof().GetIntToName("TICKET_ADS") - tickets, 10);
  // The same day keeps the record; another day starts it over.
  BingoData sameDay(Store());
  sameDay.Load(random, kDay24 + 3600);
  EXPECT_TRUE(sameDay.questData.isClaimReward[0]);
  BingoData nextDay(Store());
  nextDay.Load(random, kDay24 + 86400);
  EXPECT_FALSE(nextDay.questData.isClaimReward[0]);
  EXPECT_EQ(nextDay.questData.passWave, 0);
  EXPECT_EQ(nextDay.questData.day, 25);
}

TEST_F(BingoTest, RecordsThatDoNotFitTheCardAreUnreadable) {
  BingoData& b = Fresh();
  (void)b;
  const char* bad[] = {
      R"({"listIndexReward":[0,1,2],"listIndexRewardBig":[0,1,2,3,4,5,6,7,8,9,10,11],"listIsSelectItemBig":[false,false,false,false,false,false,false,false,false,false,false,false],"listIndexSelect":[]})",
      R"({"listIndexReward":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,99],"listIndexRewardBig":[0,1,2,3,4,5,6,7,8,9,10,11],"listIsSelectItemBig":[false,false,false,false,false,false,false,false,false,false,false,false],"listIndexSelect":[]})",
      R"({"listIndexReward":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"listIndexRewardBig":[0,1,2,3],"listIsSelectItemBig":[false,false,false,false,false,false,false,false,false,false,false,false],"listIndexSelect":[]})",
      R"({"listIndexReward":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"listIndexRewardBig":[0,1,2,3,4,5,6,7,8,9,10,11],"listIsSelectItemBig":[false],"listIndexSelect":[]})",
      R"({"listIndexReward":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"listIndexRewardBig":[0,1,2,3,4,5,6,7,8,9,10,11],"listIsSelectItemBig":[false,false,false,false,false,false,false,false,false,false,false,false],"listIndexSelect":[3,3]})",
      R"({"listIndexReward":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"listIndexRewardBig":[0,1,2,3,4,5,6,7,8,9,10,11],"listIsSelectItemBig":[false,false,false,false,false,false,false,false,false,false,false,false],"listIndexSelect":[25]})",
      R"({"listIndexReward":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"listIndexRewardBig":[0,1,2,3,4,5,6,7,8,9,10,11],"listIsSelectItemBig":[false,false,false,false,false,false,false,false,false,false,false,false],"listIndexSelect":[],"listPendingReward":[4]})",
      "{\"eggs\":5}",
      "[]",
  };
  for (const char* text : bad) {
    Store().SetString("BingoData", text);
    BingoData read(Store());
    read.Load(random, kDay24);
    EXPECT_EQ(read.bingoData.listIndexReward.size(), 25u) << text;
    EXPECT_EQ(read.bingoData.eggs, 0) << "replaced by a new record: " << text;
    EXPECT_EQ(Store().GetString(KSHelper::BadKey("BingoData")), text) << "kept aside";
    BingoData again(Store());
    again.Load(random, kDay24);
    EXPECT_EQ(again.bingoData, read.bingoData) << "the new record was saved";
  }
}

}  // namespace
}  // namespace idlefort
