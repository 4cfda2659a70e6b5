#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/TestPrefStore.h"
#include "data/DataEvent.h"
#include "data/PlayerController.h"
#include "data/PlayerGachaController.h"
#include "data/PlayerRecords.h"
#include "data/TowerData.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

PlayerGacha SampleGacha() {
  PlayerGacha g;
  g.indexRarity = 8;
  g.isGacha = true;
  g.indexItem = 10;
  g.indexSpriteItem = 4;
  g.baseStats = GameStats::Health;
  g.statsBase = 12.34f;
  g.statsItem[GameStats::Attack] = 1.5f;
  g.statsItem[GameStats::Time_Frozen_Bomb] = 0.1f;
  return g;
}

SlotLabElement SampleSlot() {
  SlotLabElement s;
  s.status = 2;
  s.nameStats = "Lab_ATK";
  s.time = 1'700'000'000'123LL;
  s.sumTime = 90.5f;
  s.indexState = 7;
  s.nowState = 1.1f;
  s.nextState = 2.2f;
  s.percent = 1;
  return s;
}

TEST(PlayerRecords, StoredTextIsExact) {
  EXPECT_EQ(ZoneReward{}.ToJson(), R"({"timesPlayer":0,"bestPlayer":0})");
  EXPECT_EQ((TowerModel{2, 5}).ToJson(), R"({"star":2,"indexLevelTower":5})");
  EXPECT_EQ(SlotLabElement{}.ToJson(),
            R"({"status":0,"nameStats":"","time":0,"sumTime":0.0,"indexState":-1,"nowState":0.0,)"
            R"("nextState":0.0,"percent":0})");
  EXPECT_EQ(SampleSlot().ToJson(),
            R"({"status":2,"nameStats":"Lab_ATK","time":1700000000123,"sumTime":90.5,"indexState":7,)"
            R"("nowState":1.1,"nextState":2.2,"percent":1})");

  // Maps keyed by an enumeration hold every member, by name, in member order.
  InfoPlayer info;
  info.player[GameStats::Attack_Range] = 3;
  const std::string infoText = info.ToJson();
  EXPECT_EQ(infoText.rfind(R"({"player":{"Attack":0,"Attack_Range":3,"Attack_Speed":0,)", 0), 0u) << infoText;
  EXPECT_TRUE(infoText.ends_with(R"("DMG_Frozen_Bomb":0,"Time_Frozen_Bomb":0}})")) << infoText;
  EXPECT_EQ(std::count(infoText.begin(), infoText.end(), ':'), 51);
  const std::string labText = LabPlayer{}.ToJson();
  EXPECT_EQ(labText.rfind(R"({"player":{"Game_Speed":0,"Start_Coin_Added":0,)", 0), 0u) << labText;
  EXPECT_TRUE(labText.ends_with(R"("Health":0,"Health_Regen":0}})")) << labText;

  // The equipment: enumeration field as its number, floats in their short form.
  const std::string gachaText = SampleGacha().ToJson();
  EXPECT_EQ(gachaText.rfind(R"({"indexRarity":8,"isGacha":true,"indexItem":10,"indexSpriteItem":4,"nameItem":"",)"
                            R"("baseStats":19,"statsBase":12.34,"statsItem":{"Attack":1.5,"Attack_Range":0.0,)",
                            0),
            0u)
      << gachaText;
  EXPECT_TRUE(gachaText.ends_with(R"("DMG_Frozen_Bomb":0.0,"Time_Frozen_Bomb":0.1}})")) << gachaText;
}

template <class T>
T RoundTrip(const T& record) {
  T back{};
  std::string error;
  EXPECT_TRUE(back.FromJson(record.ToJson(), error)) << error;
  return back;
}

TEST(PlayerRecords, RoundTripAndMissingMembersKeepDefaults) {
  InfoPlayer info;
  info.player[GameStats::Deadhit] = 12;
  EXPECT_EQ(RoundTrip(info), info);
  LabPlayer lab;
  lab.player[StatsLab::Health_Regen] = 4;
  EXPECT_EQ(RoundTrip(lab), lab);
  EXPECT_EQ(RoundTrip(SampleSlot()), SampleSlot());
  EXPECT_EQ(RoundTrip(SampleGacha()), SampleGacha());
  EXPECT_EQ(RoundTrip(ZoneReward{3, 49}), (ZoneReward{3, 49}));
  EXPECT_EQ(RoundTrip(TowerModel{3, 30}), (TowerModel{3, 30}));

  std::string error;
  InfoPlayer partial;
  ASSERT_TRUE(partial.FromJson(R"({"player":{"Health":3}})", error)) << error;
  EXPECT_EQ(partial.player[GameStats::Health], 3);
  EXPECT_EQ(partial.player[GameStats::Attack], 0);
  SlotLabElement slot;
  ASSERT_TRUE(slot.FromJson(R"({"status":1,"extra":"ignored"})", error)) << error;
  EXPECT_EQ(slot.status, 1);
  EXPECT_EQ(slot.indexState, -1);
  PlayerGacha empty;
  ASSERT_TRUE(empty.FromJson("null", error));
  EXPECT_EQ(empty, PlayerGacha{});
}

// Text that parses but that the game could not use is as unreadable as text that does not parse.
TEST(PlayerRecords, RejectsUnusableText) {
  auto rejects = [](auto record, std::string_view text) {
    std::string error;
    return !record.FromJson(text, error) && !error.empty();
  };
  const std::pair<std::function<bool(std::string_view)>, std::vector<std::string_view>> cases[] = {
      {[&](auto t) { return rejects(InfoPlayer{}, t); },
       {"{", "[1]", R"({"player":[1,2]})", R"({"player":{"Nope":1}})", R"({"player":{"Attack":-1}})",
        R"({"player":{"Attack":1.5}})", R"({"player":{"Attack":"3"}})"}},
      {[&](auto t) { return rejects(LabPlayer{}, t); }, {R"({"player":{"Attack":1}})"}},
      {[&](auto t) { return rejects(SlotLabElement{}, t); },
       {R"({"status":3})", R"({"indexState":13})", R"({"indexState":-2})", R"({"time":"soon"})"}},
      {[&](auto t) { return rejects(PlayerGacha{}, t); },
       {R"({"indexRarity":9})", R"({"indexItem":11})", R"({"indexSpriteItem":5})", R"({"baseStats":50})",
        R"({"statsItem":{"Bogus":1.0}})", R"({"isGacha":"yes"})"}},
      {[&](auto t) { return rejects(ZoneReward{}, t); }, {R"({"bestPlayer":-1})"}},
      {[&](auto t) { return rejects(TowerModel{}, t); }, {R"({"star":-1})", R"({"indexLevelTower":-3})"}},
  };
  for (const auto& [reject, texts] : cases)
    for (std::string_view text : texts) EXPECT_TRUE(reject(text)) << text;
}

class PlayerStoreTest : public test::StoreTest {};

TEST_F(PlayerStoreTest, FreshInstallReadsNewRecords) {
  PlayerController player(Store());
  PlayerGachaController gacha(Store());
  player.GetPlayer();
  player.GetPlayerLab();
  EXPECT_EQ(player.playerInfo, InfoPlayer{});
  EXPECT_EQ(player.PlayerLab, LabPlayer{});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(player.GetSlotLab(i).status, 0);
    EXPECT_EQ(player.GetSlotLab(i).indexState, -1);
  }
  EXPECT_EQ(player.GetZoneReward(5), ZoneReward{});
  EXPECT_FALSE(player.GetLevelClaim(7, 0));
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(gacha.GetPlayerGacha(i).isGacha);
}

TEST_F(PlayerStoreTest, UnsavedLevelsAreDiscardedByTheNextRead) {
  PlayerController player(Store());
  player.GetPlayer();
  player.playerInfo.player[GameStats::Attack] = 5;
  player.SavePlayer();
  player.playerInfo.player[GameStats::Attack] = 9;  // bought in battle, never saved
  player.GetPlayer();
  EXPECT_EQ(player.playerInfo.player[GameStats::Attack], 5);

  Store().SetString("player", R"({"player":{"Health":2}})");  // an older record lacking most stats
  player.GetPlayer();
  EXPECT_EQ(player.playerInfo.player[GameStats::Health], 2);
  EXPECT_EQ(player.playerInfo.player[GameStats::Attack], 0);

  player.PlayerLab.player[StatsLab::ATK_DMG] = 3;
  player.SavePlayerLab();
  player.GetPlayerLab();
  EXPECT_EQ(player.PlayerLab.player[StatsLab::ATK_DMG], 3);
}

TEST_F(PlayerStoreTest, KeysAndDeletion) {
  PlayerController player(Store());
  PlayerGachaController gacha(Store());
  player.SaveZoneReward(2, ZoneReward{1, 50});
  EXPECT_EQ(Store().GetString("zoneReward2"), R"({"timesPlayer":1,"bestPlayer":50})");
  player.SetLevelClaim(7, 0, 1);
  EXPECT_EQ(Store().GetInt("levelClaim7Zone0"), 1);
  EXPECT_TRUE(player.GetLevelClaim(7, 0));
  player.SetLevelClaim(14, 3, 2);
  EXPECT_FALSE(player.GetLevelClaim(14, 3));

  for (int i = 0; i < 4; ++i) player.SaveSlotLab(i, SampleSlot());
  player.ClearLab();
  EXPECT_FALSE(Store().HasKey("slotLab0") || Store().HasKey("slotLab1") || Store().HasKey("slotLab2"));
  EXPECT_TRUE(Store().HasKey("slotLab3"));

  for (int i = 0; i < 12; ++i) gacha.SavePlayerGacha(i, SampleGacha());
  EXPECT_EQ(gacha.GetPlayerGacha(10), SampleGacha());
  gacha.DeleteGacha();
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(Store().HasKey("PlayerGacha" + std::to_string(i)));
  EXPECT_TRUE(Store().HasKey("PlayerGacha11"));
}

TEST_F(PlayerStoreTest, UnreadableRecordsAreLoggedAndReadAsNew) {
  PlayerController player(Store());
  PlayerGachaController gacha(Store());
  player.GetPlayer();
  player.playerInfo.player[GameStats::Attack] = 4;
  Store().SetString("player", R"({"player":{"Attack":"many"}})");
  Store().SetString("slotLab1", R"({"status":2,"indexState":40})");  // an index beyond the lab rows
  Store().SetString("PlayerGacha3", "{broken");
  engine::LogCapture log;
  player.GetPlayer();
  EXPECT_EQ(player.playerInfo, InfoPlayer{});
  EXPECT_EQ(player.GetSlotLab(1), SlotLabElement{});
  EXPECT_EQ(gacha.GetPlayerGacha(3), PlayerGacha{});
  EXPECT_EQ(log.Count("Parse Player Error: "), 2);
  EXPECT_TRUE(log.Contains("Parse Player Error[json.exception"));  // the equipment's own wording
  EXPECT_EQ(Store().GetString("PlayerGacha3"), "{broken");  // left until the next save
}

TEST_F(PlayerStoreTest, TowerRecords) {
  DataEvent events(Store());
  TowerData& towers = events.TowerData();
  EXPECT_EQ(&towers, &events.TowerData());
  EXPECT_EQ(TowerData::Key(ETower::TOWER1), "DATA_TOWERTOWER1");
  EXPECT_EQ(towers.GetModel(ETower::TOWER5), TowerModel{});

  towers.SaveModel(TowerModel{2, 15}, ETower::ClaimBingo);
  EXPECT_EQ(Store().GetString("DATA_TOWERClaimBingo"), R"({"star":2,"indexLevelTower":15})");
  EXPECT_EQ(towers.GetModel(ETower::ClaimBingo), (TowerModel{2, 15}));

  Store().SetString("DATA_TOWERTOWER3", "[");
  engine::LogCapture log;
  EXPECT_EQ(towers.GetModel(ETower::TOWER3), TowerModel{});
  EXPECT_TRUE(log.Contains("Parse Player Error: "));
  EXPECT_EQ(Store().GetString("DATA_TOWERTOWER3"), "[");

  TowerModel m{3, 9};
  m.InitInfo();
  EXPECT_EQ(m, TowerModel{});
}

}  // namespace
}  // namespace idlefort
