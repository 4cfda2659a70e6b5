#include "data/GameProfile.h"

#include <gtest/gtest.h>

#include "core/TestPrefStore.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

class GameProfileTest : public test::StoreTest {
protected:
  GameProfile& Profile() {
    if (!profile_) profile_ = std::make_unique<GameProfile>(Store());
    return *profile_;
  }
  std::unique_ptr<GameProfile> profile_;
};

TEST_F(GameProfileTest, FreshInstallReadsDefaults) {
  GameProfile& p = Profile();
  EXPECT_EQ(p.GetGold(), 0);
  EXPECT_EQ(p.GetCrystal(), 0);
  EXPECT_EQ(p.GetPoison(), 0);
  EXPECT_EQ(p.GetChest(), 0);
  EXPECT_EQ(p.GetTimeScale(), 1.0f);
  EXPECT_TRUE(p.GetSoundTrack());
  EXPECT_TRUE(p.GetSound());
  EXPECT_TRUE(p.GetVibrate());
  EXPECT_TRUE(p.GetEffect());
  EXPECT_FALSE(p.GetTutPlay());
  EXPECT_FALSE(p.GetTutFactory());
  EXPECT_FALSE(p.GetTutGacha());
  EXPECT_FALSE(p.GetTutLab());
  EXPECT_FALSE(p.GetTutInGame());
  EXPECT_FALSE(p.GetTutGacha1());
  EXPECT_EQ(p.GetSelectTower(), 0);
  EXPECT_EQ(p.GetTimeRewardOffline(), 0);
  EXPECT_FALSE(p.GetShop("noads"));
}

TEST_F(GameProfileTest, BalancesFloorAtZeroExceptChests) {
  GameProfile& p = Profile();
  p.SetGold(300);
  p.AddGold(-500);
  EXPECT_EQ(p.GetGold(), 0);
  p.SetCrystal(10);
  p.AddCrystal(-11);
  EXPECT_EQ(p.GetCrystal(), 0);
  p.AddPoison(-1);
  EXPECT_EQ(p.GetPoison(), 0);
  p.AddChest(-2);
  EXPECT_EQ(p.GetChest(), -2);
  p.SetGold(-7);  // Set stores what it is given
  EXPECT_EQ(p.GetGold(), -7);
  p.SetGold(2'000'000'000);
  p.AddGold(2'000'000'000);  // no wrap into a negative balance
  EXPECT_EQ(p.GetGold(), 2'147'483'647);
}

// "XGlod" is the multiplier level; every gold gain accrues gain * (level - 1) into "ValueXGold".
TEST_F(GameProfileTest, GoldMultiplierAccruesOnGains) {
  struct Case {
    int level, gain, expectedAccrued;
  } cases[] = {{3, 100, 200}, {1, 100, 0}, {0, 100, 0}, {3, -500, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    Store().DeleteAll();
    GameProfile& p = Profile();
    p.SetXGold(c.level);
    p.SetGold(300);
    p.AddGold(c.gain);
    EXPECT_EQ(p.GetGold(), std::max(0, 300 + c.gain)) << "level " << c.level << " gain " << c.gain;
    EXPECT_EQ(p.GetXValueXGold(), c.expectedAccrued) << "level " << c.level << " gain " << c.gain;
  }
  Store().DeleteAll();
  GameProfile& p = Profile();
  p.SetValueXGold(0, true);
  EXPECT_EQ(p.GetXValueXGold(), 0);
  p.SetXGold(1);
  p.SetXGold(2);  // adds
  EXPECT_EQ(p.GetXGold(), 3);
}

TEST_F(GameProfileTest, BooleansAreTrueOnlyForExactlyOne) {
  GameProfile& p = Profile();
  p.SetVibrate(false);
  EXPECT_FALSE(p.GetVibrate());
  EXPECT_EQ(Store().GetInt("Vibrate", -1), 0);
  Store().SetInt("Vibrate", 2);
  EXPECT_FALSE(p.GetVibrate());
  Store().SetInt("Vibrate", 1);
  EXPECT_TRUE(p.GetVibrate());
  p.SetTutFactory(2);  // stored as given, and not "done"
  EXPECT_EQ(Store().GetInt("TutFactory"), 2);
  EXPECT_FALSE(p.GetTutFactory());
  p.SetTut1Gacha(1);
  EXPECT_TRUE(Store().GetInt("Tut1Gach") == 1 && p.GetTutGacha1());
}

TEST_F(GameProfileTest, CountersAndDailyDay) {
  GameProfile& p = Profile();
  Store().SetInt("countDaily", 13);
  p.SetCountDaily();
  EXPECT_EQ(p.GetCountDaily(), 14);
  p.SetCountDaily();
  EXPECT_EQ(p.GetCountDaily(), 0);
  p.SetExpPlayer(5);
  p.SetExpPlayer(7);
  EXPECT_EQ(p.GetExpPlayer(), 12);
  p.SetNumberOfQuests("DM");
  p.SetNumberOfQuests("DM");
  EXPECT_EQ(Store().GetInt("DM"), 2);
  p.ResetNumberQuests("DM");
  EXPECT_EQ(p.GetNumberOfQuests("DM"), 0);
  p.SetQuest("Quest1");
  EXPECT_EQ(p.GetQuest("Quest1"), 1);
  p.AddSlItemSpeedTimer(3);
  EXPECT_EQ(p.GetSlItemSpeedTimer(), 3);
}

// The setter adds one to the cached count, not to the stored value: callers read the getter first.
TEST_F(GameProfileTest, UnlockCountsGoThroughTheCache) {
  GameProfile& p = Profile();
  Store().SetInt("indexGold", 4);
  EXPECT_EQ(p.GetIndexGold(), 4);
  p.SetIndexGold();
  EXPECT_EQ(Store().GetInt("indexGold"), 5);
  Store().SetInt("indexHp", 9);
  p.SetIndexHp();  // cache still 0
  EXPECT_EQ(p.GetIndexHp(), 1);
  p.GetIndexSlotLab();
  p.SetIndexSlotLab();
  EXPECT_EQ(Store().GetInt("indexSlotLab"), 1);
  p.DeleteSlotLab();
  EXPECT_FALSE(Store().HasKey("indexSlotLab"));
}

TEST_F(GameProfileTest, TimeStampsAreDecimalText) {
  GameProfile& p = Profile();
  p.SetTimeUpgradeChest(1'900'000'000'123LL);
  EXPECT_EQ(Store().GetString("timeUpgradeChest"), "1900000000123");
  EXPECT_EQ(p.GetTimeUpgradeChest(), 1'900'000'000'123LL);
  p.SetTimeToName("TIME_BATTLEPASS", -5);
  EXPECT_EQ(p.GetTimeToName("TIME_BATTLEPASS"), -5);
  EXPECT_EQ(p.GetTimeToName("never"), 0);
  Store().SetString("TimeFreeCrystal", "12abc");
  engine::LogCapture log;
  EXPECT_EQ(p.GetTimeFreeCrystal(), 0);
  EXPECT_TRUE(log.Contains("TimeFreeCrystal"));
}

TEST_F(GameProfileTest, KeyedFamiliesUseTheirPrefixes) {
  GameProfile& p = Profile();
  p.SetShop("pack1");
  EXPECT_EQ(Store().GetInt("BuyShoppack1"), 1);
  EXPECT_TRUE(p.GetShop("pack1"));
  p.SetItemTower("T3");
  EXPECT_EQ(Store().GetInt("ItemTowerT3"), 1);
  p.SetBoolToName("TOWER3", true);
  EXPECT_TRUE(p.GetBoolToName("TOWER3"));
  p.SetIntToName("STONE", 40);
  EXPECT_EQ(p.GetIntToName("STONE"), 40);
  p.SetStringToName("NAME_SEASION", "WarriorSeason");
  EXPECT_EQ(p.GetStringToName("NAME_SEASION"), "WarriorSeason");
  p.SetTimeScale(2.0f);
  EXPECT_EQ(Store().GetFloat("timeScale"), 2.0f);
  p.SetDataUser("abc");
  EXPECT_EQ(Store().GetString("dataUser"), "abc");
}

}  // namespace
}  // namespace idlefort
