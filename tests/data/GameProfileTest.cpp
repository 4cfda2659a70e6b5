/*
 * Pins down how the player's saved values behave, both through the profile's methods and as raw
 * entries in the store beneath it. Tests write on one side and read on the other, which fixes key
 * names and stored formats as well as results. The fixture builds one profile on first use, and
 * table-driven tests empty the store between cases while that profile lives on. Unlock counts are
 * the exception to watch: their setters work from a cached number, so the order of getter and
 * setter matters there.
 */
#include "data/GameProfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "core/Const.h"
#include "core/TestPrefStore.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

class GameProfileTest : public test::StoreTest {
protected:
  // Built on the first call and then reused for the rest of the test, so a value put into the
  // store later must still be seen by the same object.
  GameProfile& Profile() {
    if (!profile_) profile_ = std::make_unique<GameProfile>(Store());
    return *profile_;
  }
  // GoogleTest makes a new fixture object for each test, so neither the profile nor its cached
  // counts carry over to the next one.
  std::unique_ptr<GameProfile> profile_;
};

// Missing keys do not all read as zero: sound, music, vibration and effects start switched on and
// the battle speed is 1, while tutorials and purchases start as not done.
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

// The floor belongs to the Add methods of gold, crystal and poison: 300 - 500 ends at 0. Chests
// may go into debt, and a plain Set bypasses the floor.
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

// A balance or counter at the edge of its range stays there instead of wrapping round.
TEST_F(GameProfileTest, AdditionsSaturateAtTheIntRange) {
  struct Case {
    const char* what;
    // Holds the literal key instead of going through a getter, so a renamed key fails here too.
    std::string key;  // the stored value the addition changes
    int stored;
    std::function<void(GameProfile&)> add;
    int expected;
  } cases[] = {
      {"gold", "Gold", INT_MAX - 5, [](GameProfile& p) { p.AddGold(10); }, INT_MAX},
      {"crystal", "Crystal", INT_MAX, [](GameProfile& p) { p.AddCrystal(INT_MAX); }, INT_MAX},
      {"poison", "Poison", INT_MAX, [](GameProfile& p) { p.AddPoison(1); }, INT_MAX},
      {"chests up", "ChestGacha", INT_MAX, [](GameProfile& p) { p.AddChest(3); }, INT_MAX},
      {"chests down", "ChestGacha", INT_MIN + 1, [](GameProfile& p) { p.AddChest(-3); }, INT_MIN},
      {"stones", std::string(Const::STONE), INT_MAX, [](GameProfile& p) { p.AddIntToName(Const::STONE, 1); },
       INT_MAX},
      {"tickets", std::string(Const::TICKET_ADS), 7, [](GameProfile& p) { p.AddIntToName(Const::TICKET_ADS, 3); },
       10},
      {"multiplier level", "XGlod", INT_MAX, [](GameProfile& p) { p.SetXGold(2); }, INT_MAX},
      {"experience", "ExpLevelPlayer", INT_MAX, [](GameProfile& p) { p.SetExpPlayer(INT_MAX); }, INT_MAX},
      {"speed-up items", "SlItemSpeedTimer", INT_MIN, [](GameProfile& p) { p.AddSlItemSpeedTimer(-1); },
       INT_MIN},
      {"quest tier", "Quest1", INT_MAX, [](GameProfile& p) { p.SetQuest("Quest1"); }, INT_MAX},
      {"event counter", "DM", INT_MAX, [](GameProfile& p) { p.SetNumberOfQuests("DM"); }, INT_MAX},
  };
  for (const Case& c : cases) {
    // The profile survives from case to case, so emptying the store is what keeps one case's
    // values, such as the multiplier level, out of the next.
    Store().DeleteAll();
    Store().SetInt(c.key, c.stored);
    c.add(Profile());
    EXPECT_EQ(Store().GetInt(c.key), c.expected) << c.what;
  }

  // The multiplier's accrual: gain * (level - 1) is far beyond 32 bits here.
  Store().DeleteAll();
  // The product is about 4.6e18, which still fits in 64 bits. The sum with the value already
  // accrued must then be cut to INT_MAX before it is stored.
  Store().SetInt("XGlod", INT_MAX);
  Store().SetInt("ValueXGold", INT_MAX - 1);
  Profile().AddGold(INT_MAX);
  EXPECT_EQ(Profile().GetXValueXGold(), INT_MAX);
}

// The stored battle speed is a factor of game time: whatever is stored, the game reads a speed step.
TEST_F(GameProfileTest, StoredSpeedReadsAsAFiniteStep) {
  const float inf = std::numeric_limits<float>::infinity();
  // Infinite, NaN, zero and negative speeds fall back to 1, 1000 is capped at 10, and values
  // between steps go to the nearest one: 2.4 to 2.5 and 2.2 to 2.
  struct Case {
    std::optional<float> stored;  // nothing: never written
    float expected;
    bool logged;
  } cases[] = {
      {std::nullopt, 1, false}, {1, 1, false},       {1.5f, 1.5f, false}, {3, 3, false},
      {10, 10, false},          {std::nanf(""), 1, true}, {inf, 1, true},   {-inf, 1, true},
      {0, 1, true},             {-2, 1, true},        {1000, 10, true},   {2.4f, 2.5f, true},
      {2.2f, 2, true},
  };
  for (const Case& c : cases) {
    Store().DeleteAll();
    if (c.stored) Profile().SetTimeScale(*c.stored);
    // Capture starts after the value was stored, so the expected message has to come from the
    // read. A key that was never written gives 1 without a message, as it is no bad value.
    engine::LogCapture log;
    const float read = Profile().GetTimeScale();
    const std::string stored = c.stored ? std::to_string(*c.stored) : "none";
    EXPECT_EQ(read, c.expected) << stored;
    EXPECT_EQ(log.Contains("\"timeScale\""), c.logged) << stored << "\n" << log.Text();
  }
}

// "XGlod" is the multiplier level; every gold gain accrues gain * (level - 1) into "ValueXGold".
TEST_F(GameProfileTest, GoldMultiplierAccruesOnGains) {
  struct Case {
    // Level 3 accrues 100 * 2 = 200. Level 0 would give 100 * -1, yet nothing is taken away, and a
    // loss accrues nothing either.
    int level, gain, expectedAccrued;
  } cases[] = {{3, 100, 200}, {1, 100, 0}, {0, 100, 0}, {3, -500, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    Store().DeleteAll();
    GameProfile& p = Profile();
    // This call adds to the stored level, so it sets the level exactly only because the store was
    // just emptied.
    p.SetXGold(c.level);
    // Setting a balance is not a gain: if it were, level 3 would accrue a further 600 here.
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
  // The fallback of -1 tells a written 0 apart from a missing key, which would read as true
  // through the getter.
  EXPECT_EQ(Store().GetInt("Vibrate", -1), 0);
  Store().SetInt("Vibrate", 2);
  EXPECT_FALSE(p.GetVibrate());
  Store().SetInt("Vibrate", 1);
  EXPECT_TRUE(p.GetVibrate());
  p.SetTutFactory(2);  // stored as given, and not "done"
  EXPECT_EQ(Store().GetInt("TutFactory"), 2);
  EXPECT_FALSE(p.GetTutFactory());
  p.SetTut1Gacha(1);
  // The stored key has no final "a". Setter and getter have to keep this spelling, or tutorial
  // progress already saved would read as not done.
  EXPECT_TRUE(Store().GetInt("Tut1Gach") == 1 && p.GetTutGacha1());
}

// The daily counter runs from 0 to 14 and then starts again: 13 becomes 14, then 0. Despite their
// names, the setters for experience, quest tiers and quest counters add to the stored value, so 5
// and then 7 experience make 12.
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
  // Without a read first, the stored 9 is lost: the cache holds 0, so 1 is written over it.
  p.SetIndexHp();  // cache still 0
  EXPECT_EQ(p.GetIndexHp(), 1);
  // Called for its effect on the cache; the returned count is not needed.
  p.GetIndexSlotLab();
  p.SetIndexSlotLab();
  EXPECT_EQ(Store().GetInt("indexSlotLab"), 1);
  p.DeleteSlotLab();
  // Deleting removes the key itself instead of writing a 0.
  EXPECT_FALSE(Store().HasKey("indexSlotLab"));
}

TEST_F(GameProfileTest, TimeStampsAreDecimalText) {
  GameProfile& p = Profile();
  // This stamp is far above the 32-bit limit of 2147483647, so it would not survive being stored
  // as an int.
  p.SetTimeUpgradeChest(1'900'000'000'123LL);
  EXPECT_EQ(Store().GetString("timeUpgradeChest"), "1900000000123");
  EXPECT_EQ(p.GetTimeUpgradeChest(), 1'900'000'000'123LL);
  p.SetTimeToName("TIME_BATTLEPASS", -5);
  EXPECT_EQ(p.GetTimeToName("TIME_BATTLEPASS"), -5);
  EXPECT_EQ(p.GetTimeToName("never"), 0);
  Store().SetString("TimeFreeCrystal", "12abc");
  engine::LogCapture log;
  // Text with trailing letters is rejected as a whole: the result is 0, not the leading 12, and
  // the log names the key.
  EXPECT_EQ(p.GetTimeFreeCrystal(), 0);
  EXPECT_TRUE(log.Contains("TimeFreeCrystal"));
}

// Shop and tower entries are stored under a fixed prefix joined directly to the id, so "pack1"
// becomes "BuyShoppack1". Changing a prefix would make existing purchases unreadable.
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
