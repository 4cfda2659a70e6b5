/*
 * Pins down the results of KSHelper's static functions: the level curve, time texts, number
 * parsing, shuffling, JSON records and saturating arithmetic. Most tests run a table of inputs
 * through one or more functions and compare exact results, so a change in rounding or text format
 * shows up as a failed row. The record tests go through a preference store supplied by their
 * fixture, while the others need none. The last test clears the current store and does not put one
 * back, so a test that needs a store has to set up its own.
 */
#include "core/KSHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include "core/TestPrefStore.h"
#include "data/PlayerRecords.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

using namespace std::chrono;

// One row for start + initial * level + step * level * (level - 1) / 2, rounded to two decimals.
struct CurveCase {
  int level;
  float start, initial, step;
  float expected;
};

TEST(KSHelperLevelCurve, MatchesTheCurveAndRoundsTiesToEven) {
  // The tie rows use eighths because binary floats hold them exactly: 0.125 times 100 is 12.5,
  // which goes to the even 12, and 0.375 gives 37.5, which goes to 38. At level 0 the 9s must have
  // no effect.
  const CurveCase cases[] = {
      {0, 0.125f, 9, 9, 0.12f},   // a tie rounds down to the even hundredth
      {0, 0.375f, 9, 9, 0.38f},   // and up when that is the even one
      {0, -0.125f, 0, 0, -0.12f}, // ties below zero likewise
      {0, 1.006f, 0, 0, 1.01f},
      {1, 5, 2.5f, 7, 7.5f},      // level 1: start + initial
      {2, 1, 0.5f, 0.25f, 2.25f}, // level 2: start + 2 * initial + step
      {3, 10, 2, 1, 19},          // 10 + 3 * 2 + 1 * 3
      {10, 0, 1, 0, 10},
      {40, 2, 0.5f, 0.1f, 100},   // 2 + 20 + 0.1 * 780
  };
  for (const CurveCase& c : cases)
    EXPECT_FLOAT_EQ(KSHelper::AlgorithmGetStats(c.level, c.start, c.initial, c.step), c.expected)
        << "level " << c.level << " start " << c.start;
}

// The curve is defined in single precision: 1.015f is 1.01499999... whose hundredfold rounds to the
// float 101.5 exactly, a tie that goes to 102. Double arithmetic would give 1.01 here.
TEST(KSHelperLevelCurve, RoundsInSinglePrecision) {
  EXPECT_FLOAT_EQ(KSHelper::AlgorithmGetStats(0, 1.015f, 0, 0), 1.02f);
  // 2.675f is stored as about 2.67499995, yet its hundredfold rounds to the float 267.5, and that
  // tie goes to 268.
  EXPECT_FLOAT_EQ(KSHelper::AlgorithmGetStats(0, 2.675f, 0, 0), 2.68f);
}

// The curve's value is taken as minutes and its fraction dropped, so 90.6 gives 90 minutes. 1500
// minutes are one day and one hour, and the day is set off by a dot. Level 2 gives 10 + 2 * 5 + 1
// = 21.
TEST(KSHelperLevelCurve, TimeTextCutsToWholeMinutes) {
  EXPECT_EQ(KSHelper::AlgorithmGetStatsTime(0, 90.6f, 0, 0), "01:30:00");
  EXPECT_EQ(KSHelper::AlgorithmGetStatsTime(0, 150, 0, 0), "02:30:00");
  EXPECT_EQ(KSHelper::AlgorithmGetStatsTime(0, 1500, 0, 0), "1.01:00:00");
  EXPECT_EQ(KSHelper::AlgorithmGetStatsTime(2, 10, 5, 1), "00:21:00");
  EXPECT_EQ(KSHelper::AlgorithmGetStatsTime(0, 0.9f, 0, 0), "00:00:00");
}

TEST(KSHelperTime, FormatsSpans) {
  const TimeSpan oneDayThreeHours = days(1) + hours(3);
  const TimeSpan mixed = days(2) + hours(5) + minutes(7) + seconds(9);
  // TimeToString_2 shows two neighbouring units, starting from days, hours or minutes according to
  // the length of the span. A negative span gives a fixed text, which has a colon where the others
  // have a space.
  struct Case {
    std::string got, expected;
  } cases[] = {
      {KSHelper::TimeToString_2(oneDayThreeHours), "1d 3h"},
      {KSHelper::TimeToString_2(days(1)), "1d 0h"},
      {KSHelper::TimeToString_2(hours(2) + minutes(5) + seconds(7)), "2h 5m"},
      {KSHelper::TimeToString_2(seconds(59)), "0m 59s"},
      {KSHelper::TimeToString_2(seconds(-1)), "0m:0s"},
      {KSHelper::UpdateTime(mixed), "5h 7m 9s"},  // whole days dropped
      {KSHelper::CovertToDay(mixed), "2d 5h 7m"},
      {KSHelper::CovertSecond(3725), "01:02:05"},
      {KSHelper::CovertSecond(360000), "100:00:00"},  // hours are not wrapped
      {KSHelper::CovertSecond(5), "00:00:05"},
      {KSHelper::CovertMinutesSecond(3725), "02:05"},  // whole hours dropped
      {KSHelper::FormatTimeSpan(minutes(-90)), "-01:30:00"},
      {KSHelper::FormatTimeSpan(days(12) + seconds(1)), "12.00:00:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_TRUE(KSHelper::IsTimeSpanLessThanOneDay(seconds(86399)));
  // Exactly 24 hours already counts as a full day.
  EXPECT_FALSE(KSHelper::IsTimeSpanLessThanOneDay(seconds(86400)));
}

TEST(KSHelperTime, UnixSecondsCutTowardsZero) {
  const sys_days newYear = year(2024) / January / 1;
  EXPECT_EQ(KSHelper::ToUnixTimestampNormal(newYear), 1704067200);
  EXPECT_EQ(KSHelper::ToUnixTimestampNormal(newYear + milliseconds(999)), 1704067200);
  // -1.5 s becomes -1; rounding down would give -2.
  EXPECT_EQ(KSHelper::ToUnixTimestampNormal(sys_time<milliseconds>(milliseconds(-1500))), -1);
  EXPECT_EQ(KSHelper::ParseUnixTimestampNormal(1704067200), newYear);
  // Reads the real clock, so the bounds below also depend on the machine's date. A value in
  // milliseconds would be a thousand times larger and break the upper one.
  const int64_t now = KSHelper::UnixNow();
  EXPECT_GT(now, 1704067200);  // a sane clock, read in seconds not milliseconds
  EXPECT_LT(now, 4102444800);
}

TEST(KSHelperNumbers, ParseFloatReadsEitherDecimalPoint) {
  const std::pair<const char*, float> good[] = {
      {"1,5", 1.5f}, {"1.5", 1.5f}, {" -2,25 ", -2.25f}, {"+3", 3}, {"1e3", 1000}, {".5", 0.5f}, {"0", 0}};
  for (const auto& [text, value] : good) {
    ASSERT_TRUE(KSHelper::TryParseFloat(text).has_value()) << text;
    EXPECT_FLOAT_EQ(*KSHelper::TryParseFloat(text), value) << text;
  }
  // A comma is a decimal point and never a thousands separator, so "1,000.5" is refused and not
  // read as 1000.5. Text left over after a number, as in "1 2", is refused as well.
  for (const char* bad : {"", "abc", "1.2.3", "1,000.5", "nan", "inf", "--1", "1 2"})
    EXPECT_FALSE(KSHelper::TryParseFloat(bad).has_value()) << bad;

  // Unlike TryParseFloat, ParseFloat hides the failure behind 0, so the log is the one trace of
  // the bad text. The capture has to exist before the call.
  engine::LogCapture log;
  EXPECT_EQ(KSHelper::ParseFloat("abc"), 0.0f);
  EXPECT_TRUE(log.Contains("abc"));
}

TEST(KSHelperNumbers, FloatTextReadsBackExactly) {
  for (float v : {0.1f, 1.5f, -2.75f, 1e-7f, 123456.789f, 3.4e38f, 100.0f}) {
    const std::string text = KSHelper::FloatToString(v);
    ASSERT_TRUE(KSHelper::TryParseFloat(text).has_value()) << text;
    // Compared with EXPECT_EQ because a tolerance would hide a lost last digit.
    EXPECT_EQ(*KSHelper::TryParseFloat(text), v) << text;
  }
  // The text is also kept short: 0.100000001 would read back to the same float but is not wanted.
  EXPECT_EQ(KSHelper::FloatToString(0.1f), "0.1");
}

TEST(KSHelperShuffle, ReturnsTheSameListAsAUniformPermutation) {
  // The fixed seed makes the counts below repeatable from run to run.
  engine::Random random(42);
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  std::vector<int>& result = KSHelper::Shuffle(list, random);
  EXPECT_EQ(&result, &list);
  // Sorting a copy shows that no element was lost or doubled.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);

  // Every order of three elements comes up about equally often; an off-by-one in the pick range would
  // never leave the list as it was, or would skew the counts.
  std::map<std::array<int, 3>, int> seen;
  constexpr int kTrials = 6000;
  for (int t = 0; t < kTrials; ++t) {
    std::array<int, 3> a{0, 1, 2};
    KSHelper::Shuffle(a, random);
    ++seen[a];
  }
  EXPECT_EQ(seen.size(), 6u);
  // Each order is expected 1000 times with a standard deviation of about 29, so 150 leaves some
  // five deviations of room while a skewed shuffle still fails.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kTrials / 6, 150);

  // Lists with nothing to swap: an empty one must not lead to a pick from an empty range.
  std::vector<int> empty, one{7};
  KSHelper::Shuffle(empty, random);
  KSHelper::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{7});
}

class KSHelperRecords : public test::StoreTest {};

TEST_F(KSHelperRecords, SavesAndReadsJsonRecords) {
  const ZoneReward absent = KSHelper::GetT<ZoneReward>("zoneReward3");
  EXPECT_EQ(absent, ZoneReward{});

  ZoneReward saved;
  saved.timesPlayer = 4;
  saved.bestPlayer = 17;
  KSHelper::SaveT("zoneReward3", saved);
  // The literal text fixes the field names and their order, so renaming a field in the stored form
  // fails here.
  EXPECT_EQ(Store().GetString("zoneReward3"), R"({"timesPlayer":4,"bestPlayer":17})");
  EXPECT_EQ(KSHelper::GetT<ZoneReward>("zoneReward3"), saved);
}

TEST_F(KSHelperRecords, UnreadableTextIsLoggedAndReadsAsNewRecord) {
  Store().SetString("zoneReward0", "{not json");
  engine::LogCapture log;
  EXPECT_EQ(KSHelper::GetT<ZoneReward>("zoneReward0"), ZoneReward{});
  EXPECT_TRUE(log.Contains("Parse Player Error: "));
  EXPECT_EQ(Store().GetString("zoneReward0"), "{not json");  // left until the next save
  // The copy under the ".bad" key keeps the damaged text after a later save overwrites the record
  // itself.
  EXPECT_EQ(Store().GetString("zoneReward0.bad"), "{not json");
}

TEST(KSHelperSaturation, StopsAtTheLimitsOfTheType) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max(), kMin64 = std::numeric_limits<int64_t>::min();
  const struct {
    const char* what;
    // Results are widened to 64 bits so that one table can hold them all. Negating kMin gives
    // 2147483648, one more than kMax, and so stops at kMax. All 64 bits set must count as a huge
    // unsigned number and not as -1.
    int64_t got, expected;
  } cases[] = {
      {"add", KSHelper::SaturatingAdd(kMax, 1), kMax},
      {"add negative", KSHelper::SaturatingAdd(kMin, -1), kMin},
      {"add within", KSHelper::SaturatingAdd(-7, 3), -4},
      {"add 64", KSHelper::SaturatingAdd(kMax64, int64_t{5}), kMax64},
      {"sub", KSHelper::SaturatingSub(kMin64, int64_t{1}), kMin64},
      {"sub negative", KSHelper::SaturatingSub(kMax64, int64_t{-1}), kMax64},
      {"sub within", KSHelper::SaturatingSub(int64_t{10}, int64_t{25}), -15},
      {"mul", KSHelper::SaturatingMul(kMax / 2, 3), kMax},
      {"mul signs differ", KSHelper::SaturatingMul(kMax / 2, -3), kMin},
      {"mul both negative", KSHelper::SaturatingMul(kMin, -1), kMax},
      {"mul within", KSHelper::SaturatingMul(-6, 7), -42},
      {"cast up", KSHelper::SaturateCast<int>(int64_t{1} << 40), kMax},
      {"cast down", KSHelper::SaturateCast<int>(-(int64_t{1} << 40)), kMin},
      {"cast unsigned", KSHelper::SaturateCast<int>(~uint64_t{0}), kMax},
      {"cast within", KSHelper::SaturateCast<int>(int64_t{-12}), -12},
      {"cast to unsigned", KSHelper::SaturateCast<uint16_t>(-1), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(KSHelperNoStore, DoesNothingWithoutACurrentStore) {
  engine::PrefStore::SetCurrent(nullptr);
  engine::LogCapture log;
  ZoneReward z;
  z.bestPlayer = 3;
  KSHelper::SaveT("zoneReward0", z);
  // The save above had nowhere to go, so a new record comes back and not the one with bestPlayer
  // 3.
  EXPECT_EQ(KSHelper::GetT<ZoneReward>("zoneReward0"), ZoneReward{});
  // The save and the read together may log the message once at most; no message passes too.
  EXPECT_LE(log.Count("no preference store"), 1);
}

}  // namespace
}  // namespace idlefort
