// The daily-mission record: its stored text, and the records the screens cannot index (unreadable,
// replaced by a new one and kept aside); the login cycle day kept within the 15 rows.
#include <gtest/gtest.h>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/TestPrefStore.h"
#include "data/DailyMissionModel.h"
#include "data/GameProfile.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

using test::StoreTest;

TEST(DailyMissionModel, RoundTripsWithItsMembersInOrder) {
  DailyMissionModel m;
  m.InitInfo(17);
  m.killBoss = 2;
  m.killMoster = 250;
  m.passWave = 21;
  m.upgradeLab = 3;
  m.openChest = 6;
  m.isClaimReward = {true, false, true, false, false};
  const std::string text = m.ToJson();
  EXPECT_EQ(text, R"({"day":17,"killBoss":2,"killMoster":250,"passWave":21,"upgradeLab":3,"openChest":6,)"
                  R"("isClaimReward":[true,false,true,false,false]})");
  DailyMissionModel back;
  std::string error;
  ASSERT_TRUE(back.FromJson(text, error)) << error;
  EXPECT_EQ(back, m);
  // A new day clears everything but the day.
  m.InitInfo(18);
  EXPECT_EQ(m, DailyMissionModel{.day = 18});
}

TEST_F(StoreTest, ADailyMissionRecordTheScreensCannotIndexIsUnreadableAndKeptAside) {
  const char* cases[] = {
      R"({"day":3,"killBoss":1,"isClaimReward":[true,false]})",                    // short list
      R"({"day":3,"isClaimReward":[false,false,false,false,false,false]})",        // long list
      R"({"day":3,"isClaimReward":[false,false,1,false,false]})",                  // not a boolean
      R"({"day":3,"isClaimReward":"none"})",                                      // not a list
      R"({"day":3,"killMoster":-4,"isClaimReward":[false,false,false,false,false]})",  // negative counter
      R"({"day":32,"isClaimReward":[false,false,false,false,false]})",             // no such day
      R"({"day":3,"passWave":"many"})",                                           // wrong type
      R"([1,2,3])",
      R"({"day":3,)",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Store().SetString(Const::DAILY_MISSION, text);
    engine::LogCapture log;
    const DailyMissionModel m = KSHelper::GetT<DailyMissionModel>(Store(), Const::DAILY_MISSION);
    EXPECT_EQ(m, DailyMissionModel{});
    EXPECT_TRUE(log.Contains("Parse Player Error: ")) << log.Text();
    EXPECT_EQ(Store().GetString(KSHelper::BadKey(Const::DAILY_MISSION)), text);
  }
  // A usable record with members missing keeps their new-record values.
  Store().SetString(Const::DAILY_MISSION, R"({"day":9,"openChest":2})");
  const DailyMissionModel m = KSHelper::GetT<DailyMissionModel>(Store(), Const::DAILY_MISSION);
  EXPECT_EQ(m, (DailyMissionModel{.day = 9, .openChest = 2}));
}

TEST_F(StoreTest, TheLoginCycleDayStaysWithinTheFifteenRows) {
  GameProfile profile(Store());
  const struct {
    int stored, read, next;
  } cases[] = {{0, 0, 1}, {7, 7, 8}, {14, 14, 0}, {15, 14, 0}, {99, 14, 0}, {-3, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Store().SetInt("countDaily", c.stored);
    EXPECT_EQ(profile.GetCountDaily(), c.read);
    profile.SetCountDaily();
    EXPECT_EQ(profile.GetCountDaily(), c.next);
  }
}

}  // namespace
}  // namespace idlefort
