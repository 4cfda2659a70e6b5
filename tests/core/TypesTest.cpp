/*
 * Checks the enumeration helpers and the constant tables that rely on them. One template runs the
 * same round trip over each enumeration, further tests pin single names and numbers, and the rest
 * check that tables indexed by an enumeration, or holding its names, still agree with it.
 */
#include "core/Types.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Const.h"
#include "core/KSConst.h"

namespace idlefort {
namespace {

// Takes each listed value to its name and number and back, then tries the numbers just outside the
// range. Numbers run from 0 to EnumCount - 1, so -1 and EnumCount must both be refused.
template <NamedEnum E>
void ExpectNamesRoundTrip() {
  for (E value : EnumValues<E>()) {
    const std::string_view name = ToName(value);
    // An empty name is what ToName returns for an unknown value, so no real member may have one.
    // The assertion leaves only this instantiation; the other enumerations are still checked.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(FromName<E>(name), value) << name;
    EXPECT_EQ(FromNumber<E>(ToNumber(value)), value);
  }
  EXPECT_FALSE(FromNumber<E>(-1).has_value());
  EXPECT_FALSE(FromNumber<E>(EnumCount<E>).has_value());
  EXPECT_EQ(ToName(static_cast<E>(EnumCount<E>)), "");
}

TEST(Types, NamesRoundTripForEveryEnumeration) {
  ExpectNamesRoundTrip<TypeItem>();
  ExpectNamesRoundTrip<GameStats>();
  ExpectNamesRoundTrip<StatsLab>();
  ExpectNamesRoundTrip<ETable>();
  ExpectNamesRoundTrip<ELab>();
  ExpectNamesRoundTrip<ETower>();
  ExpectNamesRoundTrip<EGacha>();
  ExpectNamesRoundTrip<EEquipment>();
  ExpectNamesRoundTrip<PrefabGame>();
  ExpectNamesRoundTrip<GameDifficulty>();
  ExpectNamesRoundTrip<EScene>();
  ExpectNamesRoundTrip<AdStatus>();
}

// The stored names and numbers that other data depends on.
TEST(Types, StoredNamesAndNumbers) {
  EXPECT_EQ(ToName(ETower::ClaimBingo), "ClaimBingo");
  EXPECT_EQ(FromName<ETower>("TOWER3"), ETower::TOWER3);
  EXPECT_EQ(ToNumber(ETower::TOWER3), 2);
  // Starting from the number pins position and spelling together: a member inserted earlier would
  // shift 39 to another name.
  EXPECT_EQ(ToName(static_cast<GameStats>(39)), "Number_Posion_Bomb");
  EXPECT_EQ(ToName(static_cast<GameStats>(28)), "Invisible_range");
  EXPECT_EQ(ToName(static_cast<StatsLab>(11)), "Health");
  EXPECT_EQ(ToName(EGacha::Ultimade), "Ultimade");
  EXPECT_EQ(ToNumber(PrefabGame::Enemy_Toxic), 8);
  EXPECT_EQ(FromName<GameStats>("attack"), std::nullopt);  // names are case-sensitive
  EXPECT_TRUE(IsEnemyKind(PrefabGame::Enemy_Toxic));
  EXPECT_FALSE(IsEnemyKind(PrefabGame::Bullet));
  EXPECT_FALSE(IsEnemyKind(PrefabGame::None));
}

TEST(Constants, NameListsNameRealMembers) {
  for (std::size_t r = 0; r < KSConst::LIST_RARITY.size(); ++r) {
    const std::string label(KSConst::LIST_RARITY[r]);
    // The brackets on both sides make the whole name match, not a part of a longer one.
    EXPECT_NE(label.find(">" + std::string(ToName(static_cast<EGacha>(r))) + "<"), std::string::npos) << label;
  }
  auto expectStats = [](auto list) {
    EXPECT_EQ(list[0], "tuy y");
    // Entry 0 is fixed text checked above, so the name lookup starts at 1.
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_TRUE(FromName<GameStats>(list[i]).has_value()) << list[i];
  };
  expectStats(KSConst::LIST_CONDITION1_1);
  expectStats(KSConst::LIST_CONDITION1_2);
  expectStats(KSConst::LIST_CONDITION2_1);
  expectStats(KSConst::LIST_CONDITION2_2);
  EXPECT_EQ(static_cast<int>(KSConst::LIST_NAMESKIN_TOWER.size()), EnumCount<ETower>);
  EXPECT_EQ(KSConst::LIST_NAMESKIN_TOWER[10], "Skin_Tower_11");
  EXPECT_EQ(static_cast<int>(Const::timeSkill.size()), EnumCount<ETower>);
}

// Each bingo line is five cells in a straight line of the 5 x 5 card: rows 0-4 from the top, 5 the
// diagonal from the top right, 6-10 the columns from the left, 11 the diagonal from the top left.
TEST(Constants, BingoLinesAreTheCardsTwelveLines) {
  for (int line = 0; line < 12; ++line) {
    const auto& cells = KSConst::CONST_VALUE_BINGO[line];
    for (int k = 0; k < 5; ++k) {
      const int row = cells[k] / 5, col = cells[k] % 5;
      if (line < 5) EXPECT_TRUE(row == line && col == k);
      else if (line == 5) EXPECT_TRUE(row == k && col == 4 - k);
      else if (line < 11) EXPECT_TRUE(row == k && col == line - 6);
      else EXPECT_TRUE(row == k && col == k);
    }
  }
}

}  // namespace
}  // namespace idlefort
