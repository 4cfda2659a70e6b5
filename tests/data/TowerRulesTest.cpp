// The towers' rules over a real store: unlocks, levels for stones (never below zero), stars for
// crystals with their level steps, the skins stars show, the skill at two stars, and equipping.
#include "data/TowerRules.h"

#include <gtest/gtest.h>

#include "core/Const.h"
#include "core/TestPrefStore.h"
#include "data/GameProfile.h"
#include "data/TowerData.h"

namespace idlefort {
namespace {

using R = TowerRules::Result;

// Gives each tower three stars. TOWER1 has 2 levels per star, so a test can walk it to its top at
// level 6; the others have 10 per star and end at level 30. TOWER3's price is a word where the
// others have a number, which makes it a tower that crystals can't buy.
class TowerRulesTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    profile = std::make_unique<GameProfile>(Store());
    records = std::make_unique<TowerData>(Store());
    for (ETower t : EnumValues<ETower>()) {
      DataTowerElement row;
      row.sumStar = 3;
      row.rangeLevel = t == ETower::TOWER1 ? 2 : 10;
      row.price = t == ETower::TOWER3 ? "Pack" : "500";
      table.Data.Insert(t, row);
      std::vector<int> prices;
      std::vector<std::string> stats;
      // Price l pays for the step from level l to l + 1, so there are as many prices as levels.
      // The stats need one row more, because level 0 has stats too. Row 6 reads "6-12-1", attack
      // first and speed second.
      for (int l = 0; l < 3 * row.rangeLevel; ++l) prices.push_back(10 * (l + 1));
      for (int l = 0; l <= 3 * row.rangeLevel; ++l) stats.push_back(std::to_string(l) + "-" + std::to_string(2 * l) + "-1");
      table.DataLevel.Insert(t, prices);
      table.DataStatsTower.Insert(t, stats);
    }
    rules = std::make_unique<TowerRules>(*profile, *records, table);
  }
  int Stones() const { return profile->GetIntToName(Const::STONE); }
  void SetStones(int n) { profile->SetIntToName(Const::STONE, n); }

  std::unique_ptr<GameProfile> profile;
  std::unique_ptr<TowerData> records;
  DataTower table;
  std::unique_ptr<TowerRules> rules;
};

TEST_F(TowerRulesTest, ANewPlayerHasTheFirstTowerEquippedAndItsFirstStarFree) {
  EXPECT_TRUE(rules->IsUnlocked(ETower::TOWER1));
  EXPECT_FALSE(rules->IsUnlocked(ETower::TOWER5));
  EXPECT_EQ(rules->Equipped(), ETower::TOWER1);
  // The first tower's first star is a special case: level 1 and no crystals. Elsewhere the step
  // follows the star count: from star 1, TOWER5 needs level 10 * 2 = 20 and 150 * 2 = 300
  // crystals.
  const StarStep first = rules->NextStar(ETower::TOWER1, 0);
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.crystals, 0);
  const StarStep other = rules->NextStar(ETower::TOWER5, 1);
  EXPECT_EQ(other.level, 20);
  EXPECT_EQ(other.crystals, 300);
}

TEST_F(TowerRulesTest, LevelsCostTheirStonesNeverMoreThanTheBalanceAndStopAtTheTop) {
  // TOWER1: 6 levels priced 10, 20, ... 60.
  SetStones(15);
  EXPECT_EQ(rules->LevelUp(ETower::TOWER1), R::Done);
  EXPECT_EQ(Stones(), 5);
  EXPECT_EQ(rules->LevelUp(ETower::TOWER1), R::NotKey);  // 5 stones, price 20: refused, not negative
  EXPECT_EQ(Stones(), 5);
  EXPECT_EQ(rules->Model(ETower::TOWER1).indexLevelTower, 1);
  SetStones(1000);
  // Starts at 1 because one level is already bought. No star is bought on the way, so levels do
  // not wait for stars.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(rules->LevelUp(ETower::TOWER1), R::Done);
  EXPECT_EQ(rules->Model(ETower::TOWER1).indexLevelTower, 6);
  EXPECT_EQ(rules->LevelUp(ETower::TOWER1), R::AtTop);  // the top level ignores presses
  EXPECT_EQ(Stones(), 1000 - (20 + 30 + 40 + 50 + 60));
  // A locked tower can't be levelled, however many stones there are.
  EXPECT_EQ(rules->LevelUp(ETower::TOWER5), R::NotTower);
  const TowerStats at = rules->StatsAt(ETower::TOWER1, 6);
  EXPECT_EQ(at.attack, 6);
  EXPECT_EQ(at.speed, 12);
}

TEST_F(TowerRulesTest, StarsNeedTheirLevelAndCrystalsAndShowSkinsAtOneAndThree) {
  rules->Unlock(ETower::TOWER5);
  SetStones(1'000'000);
  profile->SetCrystal(10'000);
  // At level 0 the star is refused for its level, although the crystals would suffice. Ten levels
  // later 100 crystals fall short of the 150 it costs.
  EXPECT_EQ(rules->StarUp(ETower::TOWER5), R::NotLvTower);
  for (int i = 0; i < 10; ++i) rules->LevelUp(ETower::TOWER5);
  profile->SetCrystal(100);
  EXPECT_EQ(rules->StarUp(ETower::TOWER5), R::NotCrystal);
  profile->SetCrystal(10'000);
  struct Step {
    int levelsBefore, star, crystalsLeft;
    const char* skin;
    bool skill;
  };
  // The first star needs no further levels, since the tower already stands at 10. The stars cost
  // 150, 300 and 450, which takes the crystals from 10000 to 9850, 9550 and 9100. The second star
  // brings the skill but no new skin.
  const Step steps[] = {{0, 1, 9850, "Skin_Tower_5_lv2", false},
                        {10, 2, 9550, "", true},
                        {10, 3, 9100, "Skin_Tower_5_lv3", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.star);
    for (int i = 0; i < s.levelsBefore; ++i) rules->LevelUp(ETower::TOWER5);
    EXPECT_EQ(rules->StarUp(ETower::TOWER5), R::Done);
    EXPECT_EQ(rules->Model(ETower::TOWER5).star, s.star);
    EXPECT_EQ(profile->GetCrystal(), s.crystalsLeft);
    EXPECT_EQ(TowerRules::NewSkinAt(ETower::TOWER5, s.star), s.skin);
    EXPECT_EQ(TowerRules::SkillOpen(s.star), s.skill);
  }
  EXPECT_EQ(rules->StarUp(ETower::TOWER5), R::AtTop);
  EXPECT_EQ(TowerRules::NewSkinAt(ETower::TOWER1, 1), "");  // the first tower's skins come with no pop-up
  // The tier is the look a star count shows, starting at 1 for no stars. Two stars still show tier
  // 2, in line with the empty skin name at that step.
  EXPECT_EQ(TowerRules::Tier(0), 1);
  EXPECT_EQ(TowerRules::Tier(2), 2);
  EXPECT_EQ(TowerRules::Tier(3), 3);
}

TEST_F(TowerRulesTest, BuyingAndEquipping) {
  profile->SetCrystal(499);
  EXPECT_EQ(rules->Equip(ETower::TOWER4), R::NotTower);
  EXPECT_EQ(rules->BuyWithCrystals(ETower::TOWER4), R::NotCrystal);
  profile->SetCrystal(600);
  EXPECT_EQ(rules->BuyWithCrystals(ETower::TOWER3), R::NotForSale);
  EXPECT_EQ(rules->BuyWithCrystals(ETower::TOWER4), R::Done);
  EXPECT_EQ(profile->GetCrystal(), 100);
  // The 100 crystals left would not pay for the tower again, yet the answer is AlreadyOpen:
  // ownership is checked before the balance.
  EXPECT_EQ(rules->BuyWithCrystals(ETower::TOWER4), R::AlreadyOpen);
  EXPECT_EQ(rules->Equip(ETower::TOWER4), R::Done);
  // The choice is saved as the tower's number in the enumeration, so reordering the members would
  // change which tower a saved choice means.
  EXPECT_EQ(profile->GetSelectTower(), static_cast<int>(ETower::TOWER4));
  EXPECT_EQ(rules->Equipped(), ETower::TOWER4);
}

}  // namespace
}  // namespace idlefort
