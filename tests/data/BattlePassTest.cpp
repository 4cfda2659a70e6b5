// The battle pass: levels from points, seasons on the clock, claims per row and track, the passes and
// the dot.
#include <gtest/gtest.h>

#include <vector>

#include "core/Const.h"
#include "core/TestPrefStore.h"
#include "data/BattlePass.h"
#include "data/GameProfile.h"
#include "engine/core/Random.h"

namespace idlefort {
namespace {

TEST(PassLevelTest, PointsToLevels) {
  const std::vector<int> levels{10, 20, 30};
  const struct {
    int points, level, value, max;
  } cases[] = {
      {15, 1, 5, 20},  // part way through the second level
      {10, 1, 0, 20},  // an entry that brings the points to 0 counts as completed
      {61, 3, 1, 30},  // every level completed: the last entry is the bar's end, the rest overflows
      {0, 0, 0, 10},
      {9, 0, 9, 10},
  };
  for (const auto& c : cases) {
    const PassLevel l = ComputePassLevel(c.points, levels);
    EXPECT_EQ(l.level, c.level) << c.points;
    EXPECT_EQ(l.valueSlider, c.value) << c.points;
    EXPECT_EQ(l.maxSlider, c.max) << c.points;
  }
}

TEST(PassLevelTest, SeasonPhases) {
  EXPECT_EQ(PhaseOf(7 * 86400 + 5), SeasonPhase::Running);
  EXPECT_EQ(PhaseOf(86401), SeasonPhase::Running);
  EXPECT_EQ(PhaseOf(86400), SeasonPhase::LastDay);  // the last day hides the entry
  EXPECT_EQ(PhaseOf(1), SeasonPhase::LastDay);
  EXPECT_EQ(PhaseOf(0), SeasonPhase::Ended);
  EXPECT_EQ(PhaseOf(-5), SeasonPhase::Ended);
}

class BattlePassTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    profile_ = std::make_unique<GameProfile>(Store());
    for (int i = 0; i < 40; ++i)
      data_.Data.push_back({TypeItem::COIN, 100 + i, i % 2 ? TypeItem::CHEST : TypeItem::CRYSTAL, 10 + i});
    data_.level.assign(40, 10);
    pass_ = std::make_unique<BattlePass>(Store(), *profile_, data_);
  }
  void Points(int p) { Store().SetInt(Const::KEY_BATTLEPASS, p); }

  static constexpr int64_t kNow = 1'800'000'000;
  DataBattlePass data_;
  std::unique_ptr<GameProfile> profile_;
  std::unique_ptr<BattlePass> pass_;
  engine::Random random_{5};
};

TEST_F(BattlePassTest, SeasonStartsAndWipesOnTheClock) {
  // No season stored: the first opening names one and starts it at once.
  EXPECT_TRUE(pass_->OpenSeason(kNow, random_));
  EXPECT_EQ(pass_->SeasonEnd(), kNow + 8 * 86400);
  const std::string first = pass_->SeasonName();
  EXPECT_NE(std::find(Const::nameSeason.begin(), Const::nameSeason.end(), first), Const::nameSeason.end());

  Points(35);
  ASSERT_TRUE(pass_->GrantPremiumPass());
  ASSERT_TRUE(pass_->ClaimFree(0, kNow, random_));
  ASSERT_TRUE(pass_->ClaimGold(3, kNow, random_));
  EXPECT_FALSE(pass_->OpenSeason(kNow + 8 * 86400 - 1, random_));  // still running
  EXPECT_TRUE(pass_->FreeClaimed(0));

  EXPECT_TRUE(pass_->OpenSeason(kNow + 8 * 86400, random_));
  EXPECT_NE(pass_->SeasonName(), first);
  EXPECT_EQ(pass_->Points(), 0);
  EXPECT_FALSE(pass_->HasGoldTrack());
  EXPECT_FALSE(pass_->FreeClaimed(0));
  EXPECT_FALSE(pass_->GoldClaimed(3));
  EXPECT_EQ(pass_->RowsShown(), BattlePass::kRows);
}

TEST_F(BattlePassTest, RowPaysOnceWhateverTheOrder) {
  pass_->OpenSeason(kNow, random_);
  Points(25);  // level 2: rows 0 to 2 reached
  EXPECT_FALSE(pass_->ClaimFree(3, kNow, random_)) << "a locked row";
  EXPECT_FALSE(pass_->ClaimGold(0, kNow, random_)) << "the gold track without a pass";

  const int gold = profile_->GetGold();
  ASSERT_TRUE(pass_->ClaimFree(2, kNow, random_));
  EXPECT_FALSE(pass_->ClaimFree(2, kNow, random_));
  EXPECT_EQ(profile_->GetGold(), gold + 102);

  ASSERT_TRUE(pass_->GrantGoldPass());
  EXPECT_EQ(profile_->GetCrystal(), 100);
  const int chests = profile_->GetChest();
  ASSERT_TRUE(pass_->ClaimGold(1, kNow, random_));
  EXPECT_FALSE(pass_->ClaimGold(1, kNow, random_));
  EXPECT_EQ(profile_->GetChest(), chests + 11);

  // A claim pressed after the season ended pays nothing: it starts the new season, which wipes the
  // points earned in the old one, and the row is locked again.
  Points(300);
  const int before = profile_->GetGold();
  EXPECT_FALSE(pass_->ClaimFree(5, kNow + 8 * 86400, random_));
  EXPECT_EQ(profile_->GetGold(), before);
  EXPECT_EQ(pass_->Points(), 0);
  EXPECT_FALSE(pass_->ClaimFree(5, kNow + 8 * 86400 + 1, random_));
  // Row 0 is claimable from the start of the new season, once.
  EXPECT_TRUE(pass_->ClaimFree(0, kNow + 8 * 86400 + 1, random_));
  EXPECT_FALSE(pass_->ClaimFree(0, kNow + 8 * 86400 + 2, random_));
}

TEST_F(BattlePassTest, PayByType) {
  const struct {
    TypeItem type;
    bool pays;
    int gold, poison, crystal, chest;
  } cases[] = {
      {TypeItem::COIN, true, 7, 0, 0, 0},     {TypeItem::POISON, true, 0, 7, 0, 0},
      {TypeItem::CRYSTAL, true, 0, 0, 7, 0},  {TypeItem::CHEST, true, 0, 0, 0, 7},
      {TypeItem::STONE, false, 0, 0, 0, 0},   {TypeItem::TICKET, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Store().DeleteAll();
    EXPECT_EQ(PayPassReward(*profile_, c.type, 7), c.pays);
    EXPECT_EQ(profile_->GetGold(), c.gold);
    EXPECT_EQ(profile_->GetPoison(), c.poison);
    EXPECT_EQ(profile_->GetCrystal(), c.crystal);
    EXPECT_EQ(profile_->GetChest(), c.chest);
    EXPECT_EQ(profile_->GetIntToName(Const::STONE), 0);
  }
}

TEST_F(BattlePassTest, PremiumPassGrowsTheLadderAndOpensTheGoldTrack) {
  pass_->OpenSeason(kNow, random_);
  Points(10 * 35);
  EXPECT_EQ(pass_->RowsShown(), 30);
  EXPECT_FALSE(pass_->ClaimFree(33, kNow, random_)) << "row 34 does not exist without premium";
  ASSERT_TRUE(pass_->GrantPremiumPass());
  EXPECT_FALSE(pass_->GrantPremiumPass()) << "granted once";
  EXPECT_EQ(profile_->GetCrystal(), 200);
  EXPECT_EQ(profile_->GetPoison(), 100);
  EXPECT_EQ(pass_->RowsShown(), 40);
  EXPECT_TRUE(pass_->ClaimFree(33, kNow, random_));
  EXPECT_TRUE(pass_->ClaimGold(20, kNow, random_));
}

// The dot is bounded by the rows shown: at level 30 or more without premium, once the 30 rows are
// claimed nothing is left to take.
TEST_F(BattlePassTest, DotIsBoundedByTheRowsShown) {
  pass_->OpenSeason(kNow, random_);
  Points(10 * 38);
  EXPECT_TRUE(pass_->Noti());
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(pass_->ClaimFree(i, kNow, random_)) << i;
  EXPECT_FALSE(pass_->Noti());
  ASSERT_TRUE(pass_->GrantGoldPass());
  EXPECT_TRUE(pass_->Noti()) << "the gold track has rewards to take";
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(pass_->ClaimGold(i, kNow, random_)) << i;
  EXPECT_FALSE(pass_->Noti());
  ASSERT_TRUE(pass_->GrantPremiumPass());
  EXPECT_TRUE(pass_->Noti()) << "rows 31 to 39 are reached now";
}

}  // namespace
}  // namespace idlefort
