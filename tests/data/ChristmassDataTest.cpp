// The Christmas special's record: a new one starts a quest day with its exchange allowances and is
// saved at once; a stored one reads back whole; an unreadable one is replaced and kept aside.
#include <gtest/gtest.h>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "data/ChristmassData.h"
#include "data/DataEvent.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

class ChristmassDataTest : public test::StoreTest {};

TEST_F(ChristmassDataTest, NewStoredAndDamagedRecords) {
  const int64_t dec24 = 1'798'070'400;  // 2026-12-24 00:00 UTC
  DataEvent event(Store());
  event.GetDataEvent(dec24 + 3600 * 5);
  ChristmassModel& m = event.ChristmassData().model;
  EXPECT_EQ(m.day, KSHelper::UtcDayOfMonth(dec24 + 3600 * 5));
  EXPECT_EQ(m.waveIncrease, -1);
  EXPECT_EQ(m.ChageCrystal, 50);
  EXPECT_EQ(m.ChageGold, 1000);
  EXPECT_EQ(m.ChangPoison, 100);
  EXPECT_FALSE(Store().GetString(Const::CHRISTMASS_DATA).empty());  // saved at once

  m.key = 7;
  m.killBoss = 2;
  m.isClaimReward[3] = true;
  event.ChristmassData().SaveModel();
  DataEvent again(Store());
  again.GetDataEvent(dec24 + 86400 * 3);  // another day: the stored record is read as it is
  EXPECT_EQ(again.ChristmassData().model, m);

  Store().SetString(Const::CHRISTMASS_DATA, "{not json");
  DataEvent damaged(Store());
  damaged.GetDataEvent(dec24);
  EXPECT_EQ(damaged.ChristmassData().model.key, 0);
  EXPECT_EQ(Store().GetString(KSHelper::BadKey(Const::CHRISTMASS_DATA)), "{not json");
}

TEST(KSHelperDays, UtcDayOfMonth) {
  EXPECT_EQ(KSHelper::UtcDayOfMonth(0), 1);                 // 1970-01-01
  EXPECT_EQ(KSHelper::UtcDayOfMonth(86400 * 31 - 1), 31);   // 1970-01-31 23:59:59
  EXPECT_EQ(KSHelper::UtcDayOfMonth(86400 * 31), 1);        // 1970-02-01
  EXPECT_EQ(KSHelper::UtcDayOfMonth(1'798'070'400), 24);   // 2026-12-24
}

}  // namespace
}  // namespace idlefort
