// The daily shop's draw, its takes and its stored record, the ticket packs' grant, and the shop's
// timer arithmetic.
#include <gtest/gtest.h>

#include <set>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/TestPrefStore.h"
#include "data/DailyShop.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "data/ShopTables.h"
#include "engine/core/Random.h"

namespace idlefort {
namespace {

constexpr int64_t kDay1 = 1'798'761'600;  // 2027-01-01 00:00 UTC

ShopDailyTable SmallTable(int adsRows = 6) {
  ShopDailyTable t;
  t.data[0] = {{TypeItem::COIN, 100, 0, 1}, {TypeItem::CRYSTAL, 5, 0, 1}};
  for (int i = 0; i < adsRows; ++i) t.data[1].push_back({TypeItem::POISON, 10 + i, 0, 3});
  for (int i = 0; i < 4; ++i) t.data[2].push_back({TypeItem::STONE, 50 + i, i, 1});
  return t;
}

class DailyShopTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    profile_ = std::make_unique<GameProfile>(Store());
  }
  std::unique_ptr<GameProfile> profile_;
  engine::Random random_{9};
};

TEST_F(DailyShopTest, DrawPerDayWithoutRepeats) {
  const ShopDailyTable table = SmallTable();
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Store().DeleteAll();
    engine::Random random(seed);
    ShopDailyModel shop(Store(), table);
    ASSERT_TRUE(shop.GetData(kDay1, random));
    EXPECT_EQ(shop.data.Fits(table), "");
    std::set<int> ads(shop.data.indexItem.begin() + 1, shop.data.indexItem.begin() + 6);
    std::set<int> packs(shop.data.indexItem.begin() + 6, shop.data.indexItem.end());
    EXPECT_EQ(ads.size(), 5u) << "seed " << seed;
    EXPECT_EQ(packs.size(), 3u) << "seed " << seed;
    EXPECT_EQ(Store().GetInt(Const::DAY_SHOP_DAILY), 1);
  }
  // The same seed draws the same shop.
  Store().DeleteAll();
  engine::Random a(4), b(4);
  ShopDailyModel first(Store(), table);
  first.GetData(kDay1, a);
  Store().DeleteAll();
  ShopDailyModel second(Store(), table);
  second.GetData(kDay1, b);
  EXPECT_EQ(first.data, second.data);
}

TEST_F(DailyShopTest, TakesLastTheDay) {
  const ShopDailyTable table = SmallTable();
  ShopDailyModel shop(Store(), table);
  shop.GetData(kDay1, random_);
  // An ADS slot allows three takes, then it is sold out.
  for (int take = 0; take < 3; ++take) {
    EXPECT_TRUE(shop.CanTake(1));
    EXPECT_TRUE(shop.Take(1, profile_.get()));
  }
  EXPECT_FALSE(shop.Take(1, profile_.get()));
  EXPECT_EQ(profile_->GetPoison(), 3 * shop.Row(1).value);
  ASSERT_TRUE(shop.Take(6, profile_.get()));
  EXPECT_EQ(profile_->GetIntToName(Const::STONE), shop.Row(6).value);

  // Later the same day the draw and the takes are read back; the next day draws anew.
  ShopDailyModel later(Store(), table);
  EXPECT_FALSE(later.GetData(kDay1 + 3600 * 20, random_));
  EXPECT_EQ(later.data, shop.data);
  EXPECT_FALSE(later.CanTake(1));
  ShopDailyModel tomorrow(Store(), table);
  EXPECT_TRUE(tomorrow.GetData(kDay1 + 86400, random_));
  EXPECT_EQ(tomorrow.data.used, (std::array<int, 9>{}));
  EXPECT_EQ(Store().GetInt(Const::DAY_SHOP_DAILY), 2);
}

TEST_F(DailyShopTest, PayByType) {
  const struct {
    TypeItem type;
    bool pays;
  } cases[] = {{TypeItem::COIN, true},  {TypeItem::POISON, true}, {TypeItem::CRYSTAL, true},
               {TypeItem::STONE, true}, {TypeItem::TICKET, true}, {TypeItem::CHEST, false}};
  for (const auto& c : cases) {
    Store().DeleteAll();
    EXPECT_EQ(PayDailyShop(*profile_, c.type, 4), c.pays);
    const int total = profile_->GetGold() + profile_->GetPoison() + profile_->GetCrystal() +
                      profile_->GetIntToName(Const::STONE) + profile_->GetIntToName(Const::TICKET_ADS);
    EXPECT_EQ(total, c.pays ? 4 : 0);
    EXPECT_EQ(profile_->GetChest(), 0);
  }
}

// A stored draw of today that cannot be shown is drawn again: indexes past a table that shrank, short
// lists, entries that are not numbers, and text that is not a record at all. Before, such a record was
// shown with indexes past the table or became nine zeros (the same row five times, takes started over).
TEST_F(DailyShopTest, UnusableStoredDrawIsDrawnAgain) {
  const ShopDailyTable wide = SmallTable(8);
  const ShopDailyTable shrunk = SmallTable(5);
  ShopDailyModel before(Store(), wide);
  // A draw on the wide table whose ADS slots use rows 5 to 7.
  before.data.indexItem = {0, 7, 6, 5, 1, 2, 0, 1, 2};
  before.data.used = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  before.SaveData();
  Store().SetInt(Const::DAY_SHOP_DAILY, 1);

  const std::string cases[] = {
      "",  // the draw kept above, read with the shrunk table
      R"({"indexItem":[0,1,2,3,4],"used":[0,0,0,0,0,0,0,0,0]})",
      R"({"indexItem":[0,1,2,3,4,0,1,2],"used":[0,0,0,0,0,0,0,0,0]})",
      R"({"indexItem":[0,1,2,3,4,"x",0,1,2],"used":[0,0,0,0,0,0,0,0,0]})",
      R"({"indexItem":[0,1,2,3,4,0,0,1,2],"used":[0,0,0,0,0,0,0,0,-1]})",
      R"({"used":[0,0,0,0,0,0,0,0,0]})",
      "not json",
      "[1,2]",
  };
  for (const std::string& text : cases) {
    if (!text.empty()) Store().SetString(Const::DATA_DAILY_SHOP, text);
    Store().SetInt(Const::DAY_SHOP_DAILY, 1);
    ShopDailyModel shop(Store(), shrunk);
    EXPECT_TRUE(shop.GetData(kDay1 + 60, random_)) << text;
    EXPECT_EQ(shop.data.Fits(shrunk), "") << text;
    std::set<int> ads(shop.data.indexItem.begin() + 1, shop.data.indexItem.begin() + 6);
    EXPECT_EQ(ads.size(), 5u) << text;
    // The new draw is what is stored now, and reads back.
    ShopDailyModel again(Store(), shrunk);
    EXPECT_FALSE(again.GetData(kDay1 + 120, random_)) << text;
    EXPECT_EQ(again.data, shop.data) << text;
  }
}

TEST_F(DailyShopTest, RecordRoundTrip) {
  DataDailyShop d;
  d.indexItem = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  d.used = {0, 1, 0, 2, 0, 3, 0, 1, 1};
  DataDailyShop back;
  std::string error;
  ASSERT_TRUE(back.FromJson(d.ToJson(), error)) << error;
  EXPECT_EQ(back, d);
}

TEST(ShopTablesTest, TablesCanBeDrawn) {
  EXPECT_EQ(DailyShopRows().Check(), "");
  EXPECT_NE(SmallTable(4).Check(), "");
  int free = 0;
  for (const ShopCardDef& c : kShopCards) free += c.price <= 0;
  EXPECT_EQ(free, 1) << "one free bundle";
}

TEST(ShopTimersTest, FreeBundleAndTrial) {
  EXPECT_FALSE(ShopTimers::FreeBundleReady(kDay1 + 1, kDay1));
  EXPECT_TRUE(ShopTimers::FreeBundleReady(kDay1, kDay1));
  EXPECT_TRUE(ShopTimers::FreeBundleReady(0, kDay1));  // never taken
  const struct {
    int before, after;
  } trial[] = {{2, 0}, {4, 2}, {3, 1}, {1, 0}, {0, 0}, {7, 5}};
  for (const auto& t : trial) EXPECT_EQ(ShopTimers::XGoldAfterTrial(t.before), t.after) << t.before;
}

class TicketPackGrantTest : public test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    profile_ = std::make_unique<GameProfile>(Store());
    packs_ = std::make_unique<MonthlyTicketPacks>(Store(), *profile_);
    profile_->SetTimeRewardOffline(kDay1 + 1000);
  }
  std::unique_ptr<GameProfile> profile_;
  std::unique_ptr<MonthlyTicketPacks> packs_;
};

TEST_F(TicketPackGrantTest, GrantRunExpireAndGrantAgain) {
  const struct {
    bool vip;
    int tickets;
    int64_t hours;
    const char* offlineKey;
  } cases[] = {{false, 10, 4, MonthlyTicketPacks::KEY_OFFLINE_TICKET},
               {true, 30, 8, MonthlyTicketPacks::KEY_OFFLINE_TICKET_VIP}};
  for (const auto& c : cases) {
    Store().DeleteAll();
    packs_ = std::make_unique<MonthlyTicketPacks>(Store(), *profile_);
    profile_->SetTimeRewardOffline(kDay1 + 1000);
    const int64_t full = profile_->GetTimeRewardOffline();
    ASSERT_TRUE(packs_->Grant(c.vip, kDay1));
    EXPECT_EQ(profile_->GetIntToName(Const::TICKET_ADS), c.tickets);
    EXPECT_EQ(profile_->GetTimeRewardOffline(), full + c.hours * 3600);
    EXPECT_EQ(Store().GetInt(c.offlineKey), 1);
    EXPECT_TRUE(c.vip ? packs_->isTicketVip : packs_->isTicket);

    // While it runs a second grant is refused: the offline time and the tickets stay.
    EXPECT_FALSE(packs_->Grant(c.vip, kDay1 + 86400 * 29));
    EXPECT_EQ(profile_->GetTimeRewardOffline(), full + c.hours * 3600);
    EXPECT_EQ(profile_->GetIntToName(Const::TICKET_ADS), c.tickets);

    // The first day was paid at the grant; two days later two more are owed.
    packs_->GetInitMothlyPack(kDay1 + 2 * 86400 + 5);
    EXPECT_EQ(packs_->ticketDay, 2 * c.tickets);

    // Expiry gives the hours back once, and the pack can be granted again.
    packs_->GetInitMothlyPack(kDay1 + 30 * 86400);
    EXPECT_FALSE(c.vip ? packs_->isTicketVip : packs_->isTicket);
    EXPECT_EQ(profile_->GetTimeRewardOffline(), full);
    packs_->GetInitMothlyPack(kDay1 + 30 * 86400 + 1);
    EXPECT_EQ(profile_->GetTimeRewardOffline(), full);
    ASSERT_TRUE(packs_->Grant(c.vip, kDay1 + 31 * 86400));
    EXPECT_EQ(profile_->GetTimeRewardOffline(), full + c.hours * 3600);
  }
}

}  // namespace
}  // namespace idlefort
