// The lab's research over a real store and a clock the test sets: rows, starting a research and its
// refusals, the slots and their unlocks, finishing on the wall clock while the app is closed, the
// video speed-up, and a clock set back.
#include "data/LabResearch.h"

#include <gtest/gtest.h>

#include "core/KSHelper.h"
#include "core/TestPrefStore.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"

namespace idlefort {
namespace {

using SL = StatsLab;

DataElementLab LabRowData(SL s, float limit = 0) {
  DataElementLab row;
  row.type = s;
  row.limit = limit;
  row.startOutput = 0;
  row.initialOutput = 2;
  row.startCoin = 10;
  row.initialCoin = 5;
  row.startTime = 90.5f;  // minutes
  row.initialTime = 30;
  row.name = "Lab_" + std::string(ToName(s));
  row.percent = 1;
  return row;
}

constexpr int64_t kNoon = 1'700'049'600;  // 2023-11-15 12:00:00 UTC

class LabResearchTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    profile = std::make_unique<GameProfile>(Store());
    player = std::make_unique<PlayerController>(Store());
    table.Data.Insert(SL::Game_Speed, LabRowData(SL::Game_Speed, 4));
    table.Data.Insert(SL::Gold_Bonus, LabRowData(SL::Gold_Bonus));
    table.Data.Insert(SL::ATK_DMG, LabRowData(SL::ATK_DMG));
    table.Data.Insert(SL::Health, LabRowData(SL::Health));
    lab = std::make_unique<LabResearch>(*profile, *player, table);
    profile->SetPoison(1000);
    profile->SetCrystal(1000);
  }
  // A later start of the app: new records read from the same store.
  LabResearch Reopened() {
    player = std::make_unique<PlayerController>(Store());
    player->GetPlayerLab();
    return LabResearch(*profile, *player, table);
  }
  std::unique_ptr<GameProfile> profile;
  std::unique_ptr<PlayerController> player;
  DataLab table;
  std::unique_ptr<LabResearch> lab;
};

TEST(LabRowTest, ValuesPriceTimeAndCaps) {
  const LabRow r = LabResearch::Row(LabRowData(SL::Gold_Bonus), 2);
  EXPECT_FLOAT_EQ(r.now, 4);
  EXPECT_FLOAT_EQ(r.next, 6);
  EXPECT_FLOAT_EQ(r.price, 20);
  EXPECT_FLOAT_EQ(r.minutes, 150.5f);
  EXPECT_EQ(KSHelper::AlgorithmGetStatsTime(0, 90.5f, 30, 0), "01:30:00");
  struct Case {
    float limit, value;
    bool atMax;
  };
  for (const Case c : {Case{0, 1e6f, false}, Case{4, 4, true}, Case{4, 3.9f, false}, Case{-5, -5, true},
                       Case{-5, -4.9f, false}, Case{-5, 5, false}}) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " value " << c.value);
    EXPECT_EQ(LabResearch::AtMax(c.limit, c.value), c.atMax);
  }
}

TEST_F(LabResearchTest, ASlotMustBeOpenAndEachUnlockChargesOnce) {
  // A new player: slot 0 shown and locked.
  EXPECT_EQ(lab->ShownSlots(), 0);
  EXPECT_EQ(lab->StartResearch(1, kNoon), LabResearch::Start::NoFreeSlot);
  EXPECT_EQ(profile->GetPoison(), 1000);
  EXPECT_EQ(lab->UnlockSlot(1, 100), LabResearch::Unlock::NotShown);

  EXPECT_EQ(lab->UnlockSlot(0, 100), LabResearch::Unlock::Unlocked);
  EXPECT_EQ(lab->UnlockSlot(0, 100), LabResearch::Unlock::NotLocked);  // a second press charges nothing
  EXPECT_EQ(profile->GetCrystal(), 900);
  EXPECT_EQ(lab->ShownSlots(), 1);
  EXPECT_EQ(lab->UnlockSlot(1, 2000), LabResearch::Unlock::NotCrystal);
  EXPECT_EQ(lab->UnlockSlot(1, 200), LabResearch::Unlock::Unlocked);
  EXPECT_EQ(lab->UnlockSlot(1, 200), LabResearch::Unlock::NotLocked);
  EXPECT_EQ(lab->UnlockSlot(2, 300), LabResearch::Unlock::Unlocked);
  EXPECT_EQ(lab->UnlockSlot(2, 300), LabResearch::Unlock::NotLocked);
  EXPECT_EQ(profile->GetCrystal(), 400);
  EXPECT_EQ(profile->GetIndexSlotLab(), 2);  // the last slot opens no further one
}

TEST_F(LabResearchTest, StartRefusalsAndSlotLimits) {
  lab->UnlockSlot(0, 0);
  lab->UnlockSlot(1, 0);
  profile->SetPoison(9);
  EXPECT_EQ(lab->StartResearch(1, kNoon), LabResearch::Start::NotPoison);
  profile->SetPoison(1000);
  EXPECT_EQ(lab->StartResearch(1, kNoon), LabResearch::Start::Started);
  EXPECT_EQ(profile->GetPoison(), 990);
  const SlotLabElement s = lab->Slot(0);
  EXPECT_EQ(s.status, 2);
  EXPECT_EQ(s.indexState, 1);
  EXPECT_EQ(s.time, kNoon + 5430);  // 90.5 minutes: 13:30:30
  EXPECT_FLOAT_EQ(s.sumTime, 5430);
  EXPECT_EQ(s.nameStats, "Lab_Gold_Bonus");
  // The same row again is refused, whatever the screen shows.
  EXPECT_EQ(lab->StartResearch(1, kNoon), LabResearch::Start::Researching);
  EXPECT_EQ(lab->StartResearch(2, kNoon), LabResearch::Start::Started);
  EXPECT_EQ(lab->StartResearch(3, kNoon), LabResearch::Start::NoFreeSlot);
  EXPECT_EQ(profile->GetPoison(), 980);
  // A capped row: Game_Speed caps at 4, reached at level 2.
  player->PlayerLab.player[SL::Game_Speed] = 2;
  EXPECT_EQ(lab->StartResearch(0, kNoon), LabResearch::Start::AtMax);
  EXPECT_EQ(lab->StartResearch(9, kNoon), LabResearch::Start::NoRow);
}

TEST_F(LabResearchTest, ResearchFinishesOnTheWallClockOnceAlsoAfterTheAppWasClosed) {
  lab->UnlockSlot(0, 0);
  ASSERT_EQ(lab->StartResearch(2, kNoon), LabResearch::Start::Started);
  EXPECT_TRUE(lab->Check(kNoon + 5429).empty());
  EXPECT_EQ(LabResearch::Remaining(lab->Slot(0), kNoon + 5429), 1);
  lab.reset();

  // Closed for a day; the next start finishes it once.
  LabResearch later = Reopened();
  EXPECT_EQ(later.Check(kNoon + 86400), std::vector<int>{2});
  EXPECT_TRUE(later.Check(kNoon + 86401).empty());
  EXPECT_EQ(later.Slot(0).status, 1);
  PlayerController battleSide(Store());
  battleSide.GetPlayerLab();
  EXPECT_EQ(battleSide.PlayerLab.player[SL::ATK_DMG], 1);
  EXPECT_EQ(later.FreeSlot(), 0);
}

TEST_F(LabResearchTest, TheSpeedUpTakesThirtyMinutesAndTwoEndAResearchOf45Minutes) {
  lab->UnlockSlot(0, 0);
  ASSERT_EQ(lab->StartResearch(1, kNoon), LabResearch::Start::Started);
  const int64_t t = kNoon + 5430 - 45 * 60;  // 45 minutes left
  EXPECT_TRUE(lab->SpeedUp(0));
  EXPECT_EQ(LabResearch::Remaining(lab->Slot(0), t), 15 * 60);
  EXPECT_TRUE(lab->Check(t).empty());
  EXPECT_TRUE(lab->SpeedUp(0));
  EXPECT_EQ(lab->Check(t), std::vector<int>{1});
  EXPECT_FALSE(lab->SpeedUp(0));  // nothing runs any more
  EXPECT_FALSE(lab->SpeedUp(1));
}

TEST_F(LabResearchTest, AClockSetBackNeitherLengthensNorFinishesEarly) {
  lab->UnlockSlot(0, 0);
  ASSERT_EQ(lab->StartResearch(1, kNoon), LabResearch::Start::Started);
  // Back by a day: at most the full time is left, and the end is brought forward to it.
  const int64_t back = kNoon - 86400;
  EXPECT_EQ(LabResearch::Remaining(lab->Slot(0), back), 5430);
  EXPECT_TRUE(lab->Check(back).empty());
  EXPECT_EQ(lab->Slot(0).time, back + 5430);
  EXPECT_TRUE(lab->Check(back + 5429).empty());
  EXPECT_EQ(lab->Check(back + 5430), std::vector<int>{1});
  // Forward again to the first end: nothing finishes a second time.
  EXPECT_TRUE(lab->Check(kNoon + 5430).empty());
  EXPECT_EQ(player->PlayerLab.player[SL::Gold_Bonus], 1);
}

}  // namespace
}  // namespace idlefort
