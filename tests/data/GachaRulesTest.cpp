// The gacha's rules without a screen: rarity draws by chest level, the equipment types a chest may
// give, rolled pieces, the comparison list, the totals per stat and the character level.
#include "data/GachaRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"

namespace idlefort {
namespace {

using GS = GameStats;

// Each level gets its own generator with the same seed, so one level's draws cannot shift
// another's and a failure repeats exactly. With 40000 draws the standard deviation of a share is
// at most 0.0025, which makes the 0.01 tolerance four deviations wide.
TEST(GachaRules, RarityDrawsFollowTheWeightsOfTheChestLevel) {
  DataGacha table;
  table.Data = {{{60, 26, 10, 3, 1, 0, 0, 0, 0}, 30, 40},
                {{10, 18, 22, 20, 14, 9, 4.5f, 2, 0.5f}, 60, 60},
                {{0, 0, 0, 0, 0, 0, 0, 0, 5}, 90, 80}};  // weights need not sum to 100
  constexpr int kDraws = 40000;
  for (int level : {0, 1, 2, 7}) {  // 7: past the table, reads its last row
    SCOPED_TRACE(level);
    // The expected row is clamped the way the draw must clamp: level 7 uses row 2. That row sums
    // to 5, so rarity 8 is expected at 5 / 5 = 1, while dividing by a fixed 100 would expect 0.05.
    const auto& w = table.Data[static_cast<size_t>(std::min(level, 2))].percentage;
    float sum = 0;
    for (float x : w) sum += x;
    engine::Random random(11);
    int counts[kRarityCount] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[gacha::RarityItem(table, level, random)];
    for (int r = 0; r < kRarityCount; ++r)
      EXPECT_NEAR(counts[r] / static_cast<double>(kDraws), w[static_cast<size_t>(r)] / sum, 0.01) << "rarity " << r;
  }
  engine::Random random(1);
  // A table without rows still has to give a usable index, the lowest rarity.
  EXPECT_EQ(gacha::RarityItem(DataGacha{}, 0, random), 0);
}

// The limit rises in steps at waves 25, 30, 40, 45 and 50, and each step is checked at its first
// wave and the wave before it. Below 25 the second argument comes back unchanged: wave 24 with a
// current limit of 4 gives 4, and with 0 gives 0.
TEST(GachaRules, TheBestWaveOfTheFirstZoneOpensTheEquipmentTypes) {
  const struct {
    int wave, current, max;
  } cases[] = {{0, 0, 0}, {24, 0, 0}, {24, 4, 4}, {25, 0, 2}, {29, 0, 2}, {30, 0, 4},
               {39, 0, 4}, {40, 0, 6}, {44, 0, 6}, {45, 0, 8}, {49, 0, 8}, {50, 0, 11}, {400, 0, 11}};
  for (const auto& c : cases) EXPECT_EQ(gacha::MaxIndexItem(c.wave, c.current), c.max) << "wave " << c.wave;
  engine::Random random(5);
  std::set<int> seen;
  // The upper bound is exclusive: a limit of 11 has to produce eleven different values, the
  // largest being 10. Two thousand rolls make it practically impossible for an even draw to miss
  // one of them.
  for (int i = 0; i < 2000; ++i) seen.insert(gacha::RollIndexItem(0, 11, random));
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(*seen.rbegin(), 10);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(gacha::RollIndexItem(0, 0, random), 0);  // below wave 25: helmets only
}

TEST(GachaRules, RoundsToTwoDecimalsWithHalvesToEven) {
  // 0.125 and 0.375 are exact in binary, so both are true ties: 12.5 goes down to the even 12 and
  // 37.5 goes up to the even 38. Rounding halves up would give 0.13 for the first.
  EXPECT_FLOAT_EQ(gacha::R2(0.125f), 0.12f);
  EXPECT_FLOAT_EQ(gacha::R2(0.375f), 0.38f);
  EXPECT_FLOAT_EQ(gacha::R2(2.256f), 2.26f);
  EXPECT_FLOAT_EQ(gacha::R2(7.0f), 7.0f);
}

// Three stats in the pool when a piece wants five; bounds that differ by less than 0.1.
struct Fixture {
  DataEquiment equipment;
  InteractiveData pools;
  DataSubStatus subStats;
  // Bounds grow with rarity, from 1 to 2 at rarity 0 and from 5 to 6 at rarity 4, so a value taken
  // from the wrong rarity's entry usually falls outside the checked range.
  Fixture() {
    std::vector<float> lo, hi;
    for (int r = 0; r < kRarityCount; ++r) {
      lo.push_back(1.0f + r);
      hi.push_back(2.0f + r);
    }
    // The position in each list equals the slot number. The piece test relies on this when it
    // looks up a pool by item index, and on odd slots having Health and even ones Attack as base
    // stat.
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
      equipment.Data.push_back({static_cast<EEquipment>(i), i % 2 ? GS::Health : GS::Attack, lo, hi});
      pools.Data.push_back({static_cast<EEquipment>(i), {GS::Attack, GS::Health, GS::Regeneration, GS::Life_steal,
                                                         GS::Deadhit, GS::Stun_Chance, GS::Gold_Bonus_each_wave}});
    }
    // Five entries but three different stats: a roll that counted entries instead of distinct
    // stats would promise more sub stats than it can place.
    pools.Data[3].listStats = {GS::Attack, GS::Health, GS::Attack, GS::Health, GS::Regeneration};
    for (GS s : {GS::Attack, GS::Health, GS::Regeneration, GS::Life_steal, GS::Deadhit, GS::Stun_Chance,
                 GS::Gold_Bonus_each_wave})
      subStats.Data.Insert(s, {1, lo, hi});
    std::vector<float> tight(kRarityCount, 0.5f), tightHi(kRarityCount, 0.55f);
    // Goes in after the loop above because it has to replace the wide Deadhit bounds set there;
    // the other order would leave Deadhit rolling between 1 + r and 2 + r.
    subStats.Data.Insert(GS::Deadhit, {1, tight, tightHi});
  }
  gacha::Tables Tables() const { return {equipment, pools, subStats}; }
};

// A float such as 3.27 is not exact, so its hundredfold is compared with the nearest whole number
// within a tolerance. Values here stay around 10 or below, where the error of the hundredfold is
// far smaller than 0.001.
bool TwoDecimals(float v) { return std::fabs(v * 100 - std::round(v * 100)) < 1e-3f; }

TEST(GachaRules, APieceRollsItsBaseValueAndOneDistinctSubStatPerRarityUpToFive) {
  const Fixture f;
  engine::Random random(3);
  for (int r = 0; r < kRarityCount; ++r) {
    // Covers an even and an odd slot, the slot with the short pool, and the last type.
    for (int t : {0, 1, 3, 10}) {
      SCOPED_TRACE(testing::Message() << "rarity " << r << " item " << t);
      for (int n = 0; n < 30; ++n) {
        const PlayerGacha p = gacha::RollPiece(f.Tables(), t, r, random);
        EXPECT_TRUE(p.isGacha);
        EXPECT_EQ(p.indexItem, t);
        EXPECT_EQ(p.indexRarity, r);
        EXPECT_EQ(p.baseStats, t % 2 ? GS::Health : GS::Attack);
        EXPECT_GE(p.statsBase, 1.0f + r);
        EXPECT_LE(p.statsBase, 2.0f + r);
        EXPECT_TRUE(TwoDecimals(p.statsBase)) << p.statsBase;
        EXPECT_GE(p.indexSpriteItem, 0);
        EXPECT_LT(p.indexSpriteItem, 5);
        // Sub stats are counted as the nonzero entries of the map. That works because the lowest
        // bound in the fixture is 0.5, so a rolled stat can never look like an absent one.
        int subs = 0;
        for (GS s : EnumValues<GS>()) {
          const float v = p.statsItem[s];
          if (v == 0) continue;
          ++subs;
          const auto& pool = f.pools.Data[static_cast<size_t>(t)].listStats;
          EXPECT_NE(std::find(pool.begin(), pool.end(), s), pool.end()) << ToName(s);
          if (s == GS::Deadhit) EXPECT_EQ(v, 0.5f);  // bounds closer than 0.1: the lower one
          else {
            EXPECT_GE(v, 1.0f + r);
            EXPECT_LE(v, 2.0f + r);
          }
        }
        // At rarity 4, item 3 stops at 3 while item 0 gets 4; at rarity 8 item 0 stops at 5, and
        // rarity 0 gives none.
        EXPECT_EQ(subs, t == 3 ? std::min(r, 3) : std::min(r, 5));  // never more than the pool holds
      }
    }
  }
}

TEST(GachaRules, TheSameSeedRollsTheSamePieces) {
  const Fixture f;
  engine::Random a(42), b(42);
  for (int i = 0; i < 20; ++i) {
    const int ra = gacha::RarityItem(DataGacha{{{{1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0}}}, 0, a);
    const int rb = gacha::RarityItem(DataGacha{{{{1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0}}}, 0, b);
    ASSERT_EQ(ra, rb);
    // The two rolls may be evaluated in either order, which is harmless because each has its own
    // generator. Any extra draw on one side would put the generators out of step for the following
    // rounds.
    EXPECT_EQ(gacha::RollPiece(f.Tables(), i % 11, ra, a), gacha::RollPiece(f.Tables(), i % 11, rb, b));
  }
}

// Leaves the rarity and the indices at their defaults; a test that depends on them sets them
// afterwards.
PlayerGacha Piece(float base, std::initializer_list<std::pair<GS, float>> subs, GS baseStat = GS::Attack) {
  PlayerGacha p;
  p.isGacha = true;
  p.baseStats = baseStat;
  p.statsBase = base;
  for (auto [s, v] : subs) p.statsItem[s] = v;
  return p;
}

TEST(GachaRules, TheComparisonListMarksEachValueOfTheOffer) {
  const PlayerGacha worn = Piece(5, {{GS::Health, 2}, {GS::Deadhit, 1}});
  const struct {
    PlayerGacha offer;
    std::vector<int> list;
  } cases[] = {
      {Piece(6, {}), {1}},
      {Piece(5, {}), {0}},  // equal is not greater
      {Piece(4, {{GS::Attack, 1}, {GS::Health, 3}, {GS::Deadhit, 0.5f}}), {0, 2, 0, 1}},  // Attack, Deadhit, Health
      {Piece(9, {{GS::Time_Frozen_Bomb, 1}, {GS::Health, 2}}), {1, 0, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(gacha::CompareStats(c.offer, worn), c.list);
  // Against an empty record the base value 1 beats 0, and Health counts as new.
  EXPECT_EQ(gacha::CompareStats(Piece(1, {{GS::Health, 1}}), PlayerGacha{}), (std::vector<int>{1, 2}));
}

// A stat can collect from both sources and from several pieces: Attack is 5 + 1.5 from one piece,
// Health is a sub stat of 2 plus another piece's base of 3.
TEST(GachaRules, TotalsAddTheBaseValueOnItsStatAndEverySubStat) {
  const PlayerGacha pieces[] = {Piece(5, {{GS::Attack, 1.5f}, {GS::Health, 2}}),
                                Piece(3, {{GS::Multi_Shot_Target_Number, 1}}, GS::Health), PlayerGacha{},
                                Piece(2.25f, {{GS::Attack_Speed, 0.5f}}, GS::Attack_Speed)};
  const EnumMap<GS, float> t = gacha::EquipmentTotals(pieces);
  EXPECT_FLOAT_EQ(t[GS::Attack], 6.5f);  // the empty record's base stat (Attack) adds its 0
  EXPECT_FLOAT_EQ(t[GS::Health], 5);
  EXPECT_FLOAT_EQ(t[GS::Attack_Speed], 2.75f);
  EXPECT_FLOAT_EQ(t[GS::Multi_Shot_Target_Number], 1);
  // Catches a value that was added to a stat no piece carries.
  float rest = 0;
  for (GS s : EnumValues<GS>())
    if (s != GS::Attack && s != GS::Health && s != GS::Attack_Speed && s != GS::Multi_Shot_Target_Number) rest += t[s];
  EXPECT_EQ(rest, 0);
}

// Each entry is the cost of one level and is subtracted in turn. With 45 experience, 10 and 20 are
// paid, leaving 15 of 40: level 3, fill 0.375. Paying an entry exactly, as with 10, already gives
// the next level with nothing in it.
TEST(GachaRules, TheCharacterLevelWalksTheTableAndStaysFullPastItsEnd) {
  const struct {
    std::vector<int> table;
    int exp;
    // Levels start at 1, so past the end the level is the number of entries plus one, and both
    // into and need hold the last entry, or 0 for an empty table.
    int level, into, need;
    float fill;
    bool atEnd;
  } cases[] = {
      {{10, 20, 40}, 0, 1, 0, 10, 0, false},
      {{10, 20, 40}, 9, 1, 9, 10, 0.9f, false},
      {{10, 20, 40}, 10, 2, 0, 20, 0, false},
      {{10, 20, 40}, 45, 3, 15, 40, 0.375f, false},
      {{10, 20, 40}, 70, 4, 40, 40, 1, true},  // every entry passed: the last one, full
      {{10, 20, 40}, 5000, 4, 40, 40, 1, true},
      {{10, 0}, 10, 3, 0, 0, 1, true},  // an entry of 0 is passed at once and never divides
      {{0, 5}, 3, 2, 3, 5, 0.6f, false},
      {{}, 12, 1, 0, 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "exp " << c.exp << " over " << c.table.size() << " entries");
    const gacha::CharacterLevel l = gacha::LevelOf(CharacterLevels{c.table}, c.exp);
    EXPECT_EQ(l.level, c.level);
    EXPECT_EQ(l.into, c.into);
    EXPECT_EQ(l.need, c.need);
    EXPECT_FLOAT_EQ(l.fill, c.fill);
    EXPECT_EQ(l.atEnd, c.atEnd);
  }
}

// The rarity is a minimum, and a piece of equal rarity passes. One enabled group is enough, but
// within a group both conditions must hold, and a condition of 0 asks for nothing.
TEST(GachaRules, TheAutomaticFilterKeepsWhatARarityAndAGroupAskFor) {
  const PlayerGacha attack = [] {
    PlayerGacha p = Piece(3, {{GS::Attack_Speed, 1}, {GS::Stun_Chance, 1}});
    p.indexRarity = 2;
    return p;
  }();
  // The same number can mean different stats in the two groups: 1 is Multi_Shot_Chance in the
  // first and Health in the second.
  auto model = [](int rarity, bool one, bool two, int c11 = 0, int c12 = 0, int c21 = 0, int c22 = 0) {
    ConditionModel m;
    m.rarity = rarity;
    m.isCondition1 = one;
    m.isCondition2 = two;
    m.condition1_1 = c11;
    m.condition1_2 = c12;
    m.condition2_1 = c21;
    m.condition2_2 = c22;
    return m;
  };
  const struct {
    ConditionModel m;
    bool keeps;
  } cases[] = {
      {model(0, true, true), true},     // any stat, any rarity: every piece stops the mode
      {model(0, false, false), false},  // both groups off: everything is sold
      {model(3, true, true), false},    // below the rarity asked for
      {model(2, true, false, 2), true},         // Attack_Speed
      {model(2, true, false, 2, 6), true},      // and Stun_Chance
      {model(2, true, false, 2, 1), false},     // Multi_Shot_Chance missing
      {model(2, false, true, 0, 0, 1), false},  // Health missing, group 1 off
      {model(2, true, true, 1, 0, 1), false},   // neither group holds
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(gacha::KeepsForDecision(cases[i].m, attack), cases[i].keeps) << i;
}

}  // namespace
}  // namespace idlefort
