/*
 * Checks how the player's saved records turn into JSON text and back, first on the records alone
 * and then through the controllers that keep them in a store. Damage is handled at two levels. A
 * single unusable member falls back to its new-record value while the others survive, and the read
 * still succeeds with a message. Text that is no record at all fails the read; the controller then
 * hands out a new record, logs the failure and copies the text to a side key. A read leaves the
 * damaged text in place, and the next save replaces it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/KSHelper.h"
#include "core/TestPrefStore.h"
#include "data/DataEvent.h"
#include "data/PlayerController.h"
#include "data/PlayerGachaController.h"
#include "data/PlayerRecords.h"
#include "data/TowerData.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

// The rarity, item and sprite indexes are the highest accepted: the repair cases below refuse 9,
// 11 and 5. The fractions 12.34 and 0.1 have no exact binary form, so they show whether floats are
// written in their short form.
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

// Each field differs from its default, so a member lost on writing or reading makes the round trip
// fail instead of passing unnoticed.
SlotLabElement SampleSlot() {
  SlotLabElement s;
  s.status = 2;
  s.nameStats = "Lab_ATK";
  s.time = 253'402'300'000LL;  // beyond 32 bits, within year 9999
  s.sumTime = 90.5f;
  s.indexState = 7;
  s.nowState = 1.1f;
  s.nextState = 2.2f;
  s.percent = 1;
  return s;
}

// Compares whole strings, so a renamed, reordered or differently formatted member fails here even
// if the new code could read its own output. Floats keep a decimal point ("0.0") while integers do
// not.
TEST(PlayerRecords, StoredTextIsExact) {
  EXPECT_EQ(ZoneReward{}.ToJson(), R"({"timesPlayer":0,"bestPlayer":0})");
  EXPECT_EQ((TowerModel{2, 5}).ToJson(), R"({"star":2,"indexLevelTower":5})");
  EXPECT_EQ(SlotLabElement{}.ToJson(),
            R"({"status":0,"nameStats":"","time":0,"sumTime":0.0,"indexState":-1,"nowState":0.0,)"
            R"("nextState":0.0,"percent":0})");
  EXPECT_EQ(SampleSlot().ToJson(),
            R"({"status":2,"nameStats":"Lab_ATK","time":253402300000,"sumTime":90.5,"indexState":7,)"
            R"("nowState":1.1,"nextState":2.2,"percent":1})");

  // Maps keyed by an enumeration hold every member, by name, in member order.
  InfoPlayer info;
  info.player[GameStats::Attack_Range] = 3;
  const std::string infoText = info.ToJson();
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(infoText.rfind(R"({"player":{"Attack":0,"Attack_Range":3,"Attack_Speed":0,)", 0), 0u) << infoText;
  EXPECT_TRUE(infoText.ends_with(R"("DMG_Frozen_Bomb":0,"Time_Frozen_Bomb":0}})")) << infoText;
  // One colon follows "player" and one follows each stat name, so 51 colons mean 50 stats. Adding
  // a stat to the enumeration changes this number.
  EXPECT_EQ(std::count(infoText.begin(), infoText.end(), ':'), 51);
  const std::string labText = LabPlayer{}.ToJson();
  EXPECT_EQ(labText.rfind(R"({"player":{"Game_Speed":0,"Start_Coin_Added":0,)", 0), 0u) << labText;
  EXPECT_TRUE(labText.ends_with(R"("Health":0,"Health_Regen":0}})")) << labText;

  // The equipment: enumeration field as its number, floats in their short form.
  const std::string gachaText = SampleGacha().ToJson();
  // The base stat is stored as a number, 19 for Health, so inserting a member before it would
  // change what saved equipment means. The item's stats are keyed by name and do not depend on
  // that order.
  EXPECT_EQ(gachaText.rfind(R"({"indexRarity":8,"isGacha":true,"indexItem":10,"indexSpriteItem":4,"nameItem":"",)"
                            R"("baseStats":19,"statsBase":12.34,"statsItem":{"Attack":1.5,"Attack_Range":0.0,)",
                            0),
            0u)
      << gachaText;
  // The float 0.1 has to come out as 0.1, not as the longer digits it gets when widened to a
  // double.
  EXPECT_TRUE(gachaText.ends_with(R"("DMG_Frozen_Bomb":0.0,"Time_Frozen_Bomb":0.1}})")) << gachaText;
}

// Writes a record and reads it into a fresh one. The caller compares the two, so a sample should
// hold values other than the defaults; a member that was never written would otherwise still
// compare equal.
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

  // Members absent from the text keep the value of a new record, which is not zero for each of
  // them: indexState stays at -1. An unknown member beside the known ones does not make the read
  // fail.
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
  // The JSON value null is accepted and gives a new record, unlike the other non-objects in the
  // next test.
  ASSERT_TRUE(empty.FromJson("null", error));
  EXPECT_EQ(empty, PlayerGacha{});
}

// Text that is not a JSON object is unreadable as a whole.
TEST(PlayerRecords, RejectsTextThatIsNotAnObject) {
  // Takes the record by value, so each text meets a new one. A refusal counts only if it also
  // leaves a message, because the controllers' log needs a reason to print.
  auto rejects = [](auto record, std::string_view text) {
    std::string error;
    return !record.FromJson(text, error) && !error.empty();
  };
  // The first two texts and the empty one are not valid JSON. The other three are valid, but they
  // hold an array, a number and a string where an object is needed.
  for (std::string_view text : {"{", "{broken", "[1]", "12", R"("text")", ""}) {
    EXPECT_TRUE(rejects(InfoPlayer{}, text)) << text;
    EXPECT_TRUE(rejects(LabPlayer{}, text)) << text;
    EXPECT_TRUE(rejects(SlotLabElement{}, text)) << text;
    EXPECT_TRUE(rejects(PlayerGacha{}, text)) << text;
    EXPECT_TRUE(rejects(ZoneReward{}, text)) << text;
    EXPECT_TRUE(rejects(TowerModel{}, text)) << text;
  }
}

// One member that the game cannot use (wrong type, out of range, unknown name) reads as its new-record
// value and is named in the message; every other member keeps what was stored.
template <class T>
struct Repair {
  std::string_view text;
  T expected;
  std::string_view member;  // named in the message; empty: the text is fine
};

// A repaired read still returns true, and the error string then serves as a warning. The colon is
// part of the search so that the name has to end there: "player:" is not satisfied by
// "player.Health:". Callers name the record type explicitly, since it can't be deduced from nested
// braces.
template <class T>
void ExpectRepairs(std::initializer_list<Repair<T>> cases) {
  for (const Repair<T>& c : cases) {
    T record{};
    std::string error;
    EXPECT_TRUE(record.FromJson(c.text, error)) << c.text;
    EXPECT_EQ(record, c.expected) << c.text;
    if (c.member.empty()) {
      EXPECT_EQ(error, "") << c.text;
    } else {
      EXPECT_NE(error.find(std::string(c.member) + ":"), std::string::npos) << c.text << "\n" << error;
    }
  }
}

// Builds the expected levels from the few that matter; keys not listed stay as in a new map.
template <class E>
EnumMap<E, int> Levels(std::initializer_list<std::pair<E, int>> levels) {
  EnumMap<E, int> map;
  for (const auto& [key, level] : levels) map[key] = level;
  return map;
}

TEST(PlayerRecords, AnUnusableMemberReadsAsNewAndTheOthersAreKept) {
  using GS = GameStats;
  // Bad levels are dropped to 0, never bent into shape: 1.5 is not truncated, "3" is not
  // converted, and 100001 is not clamped to the accepted 100000. If the map itself has the wrong
  // type, all its levels are reset and the message names "player".
  ExpectRepairs<InfoPlayer>({
      {R"({"player":{"Attack":3,"Health":-1}})", {Levels<GS>({{GS::Attack, 3}})}, "player.Health"},
      {R"({"player":{"Nope":1,"Health":2}})", {Levels<GS>({{GS::Health, 2}})}, "player.Nope"},
      {R"({"player":{"Attack":1.5,"Health":2}})", {Levels<GS>({{GS::Health, 2}})}, "player.Attack"},
      {R"({"player":{"Attack":"3","Health":2}})", {Levels<GS>({{GS::Health, 2}})}, "player.Attack"},
      {R"({"player":{"Attack":100001,"Health":2}})", {Levels<GS>({{GS::Health, 2}})}, "player.Attack"},
      {R"({"player":{"Attack":100000}})", {Levels<GS>({{GS::Attack, 100000}})}, ""},
      {R"({"player":[1,2]})", {}, "player"},
  });
  // Attack is a battle stat but no lab stat, so the lab's record treats it as an unknown name.
  ExpectRepairs<LabPlayer>({
      {R"({"player":{"Attack":1,"ATK_DMG":2}})", {Levels<StatsLab>({{StatsLab::ATK_DMG, 2}})}, "player.Attack"},
  });
  // What remains when one member is dropped: "researching" when the status and name are good,
  // "named" when the status is bad, "busy" when the name is bad.
  SlotLabElement researching;
  researching.status = 2;
  researching.nameStats = "Lab_ATK";
  SlotLabElement named, busy;
  named.nameStats = "Lab_ATK";
  busy.status = 2;
  // The refused time 253402300800 is the first second of the year 10000, 800 seconds after the one
  // in SampleSlot that is accepted. A sumTime of 1e30 still fits a float, so a range check has to
  // refuse it.
  ExpectRepairs<SlotLabElement>({
      {R"({"status":3,"nameStats":"Lab_ATK"})", named, "status"},
      {R"({"status":2,"nameStats":"Lab_ATK","indexState":13})", researching, "indexState"},
      {R"({"status":2,"nameStats":"Lab_ATK","indexState":-2})", researching, "indexState"},
      {R"({"status":2,"nameStats":"Lab_ATK","time":"soon"})", researching, "time"},
      {R"({"status":2,"nameStats":"Lab_ATK","time":-5})", researching, "time"},
      {R"({"status":2,"nameStats":"Lab_ATK","time":253402300800})", researching, "time"},
      {R"({"status":2,"nameStats":"Lab_ATK","sumTime":1e30})", researching, "sumTime"},
      {R"({"status":2,"nameStats":"Lab_ATK","sumTime":-1.5})", researching, "sumTime"},
      {R"({"status":2,"nameStats":7})", busy, "nameStats"},
  });
  // The expected records follow the same pattern: "emptyOwned" has lost its rarity, "rare" its
  // owned flag, and "owned" keeps both while some other member is bad.
  PlayerGacha owned;
  owned.isGacha = true;
  owned.indexRarity = 3;
  PlayerGacha withHealth = owned, emptyOwned, rare;
  emptyOwned.isGacha = true;
  rare.indexRarity = 3;
  withHealth.statsItem[GameStats::Health] = 2.5f;
  ExpectRepairs<PlayerGacha>({
      {R"({"indexRarity":9,"isGacha":true})", emptyOwned, "indexRarity"},
      {R"({"indexRarity":3,"isGacha":"yes"})", rare, "isGacha"},
      {R"({"indexRarity":3,"isGacha":true,"indexItem":11})", owned, "indexItem"},
      {R"({"indexRarity":3,"isGacha":true,"indexSpriteItem":5})", owned, "indexSpriteItem"},
      {R"({"indexRarity":3,"isGacha":true,"baseStats":50})", owned, "baseStats"},
      {R"({"indexRarity":3,"isGacha":true,"statsBase":-1})", owned, "statsBase"},
      {R"({"indexRarity":3,"isGacha":true,"statsBase":1e20})", owned, "statsBase"},
      {R"({"indexRarity":3,"isGacha":true,"statsItem":{"Bogus":1.0,"Health":2.5}})", withHealth, "statsItem.Bogus"},
      {R"({"indexRarity":3,"isGacha":true,"statsItem":{"Attack":1e20,"Health":2.5}})", withHealth,
       "statsItem.Attack"},
  });
  // The best wave and the battle count are independent: losing either must leave the other as
  // stored.
  ExpectRepairs<ZoneReward>({
      {R"({"timesPlayer":-1,"bestPlayer":40})", ZoneReward{0, 40}, "timesPlayer"},
      {R"({"timesPlayer":5,"bestPlayer":"far"})", ZoneReward{5, 0}, "bestPlayer"},
  });
  ExpectRepairs<TowerModel>({
      {R"({"star":-1,"indexLevelTower":7})", TowerModel{0, 7}, "star"},
      {R"({"star":2,"indexLevelTower":-3})", TowerModel{2, 0}, "indexLevelTower"},
  });
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F to share a suite name.
class PlayerStoreTest : public test::StoreTest {};

// With nothing stored, each read has to give a new record. GetPlayer and GetPlayerLab fill the
// controller's public members, while the slot, zone and gacha getters return their record.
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
  // The read replaces the whole record in memory with the stored one, so the unsaved 9 gives way
  // to the saved 5.
  player.GetPlayer();
  EXPECT_EQ(player.playerInfo.player[GameStats::Attack], 5);

  // The read starts from a new record and does not merge into the old one: Attack, missing from
  // this text, becomes 0 and does not stay at 5.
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
  // The first argument is the level and the second the zone, as the key's text shows. Swapping
  // them would look up a different claim.
  player.SetLevelClaim(7, 0, 1);
  EXPECT_EQ(Store().GetInt("levelClaim7Zone0"), 1);
  EXPECT_TRUE(player.GetLevelClaim(7, 0));
  // A claim reads as made when 1 is stored; the 2 here does not count.
  player.SetLevelClaim(14, 3, 2);
  EXPECT_FALSE(player.GetLevelClaim(14, 3));

  // One slot more than the lab has is saved, so the check catches a deletion that stops early as
  // well as one that runs too far: 0 to 2 go, 3 stays.
  for (int i = 0; i < 4; ++i) player.SaveSlotLab(i, SampleSlot());
  player.ClearLab();
  EXPECT_FALSE(Store().HasKey("slotLab0") || Store().HasKey("slotLab1") || Store().HasKey("slotLab2"));
  EXPECT_TRUE(Store().HasKey("slotLab3"));

  // The same check at the edge for equipment: 0 to 10 are deleted, and 11 lies outside the range
  // and stays.
  for (int i = 0; i < 12; ++i) gacha.SavePlayerGacha(i, SampleGacha());
  EXPECT_EQ(gacha.GetPlayerGacha(10), SampleGacha());
  gacha.DeleteGacha();
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(Store().HasKey("PlayerGacha" + std::to_string(i)));
  EXPECT_TRUE(Store().HasKey("PlayerGacha11"));
}

// The damaged save of a zone: one bad member must not reset the zone's best wave when the next battle
// saves the record.
TEST_F(PlayerStoreTest, ABadMemberIsLoggedWithItsKeyAndTheNextSaveKeepsTheRest) {
  PlayerController player(Store());
  Store().SetString("zoneReward0", R"({"timesPlayer":-1,"bestPlayer":40})");
  Store().SetString("player", R"({"player":{"Attack":3,"Health":-1}})");
  // Created before the two reads, so that it catches what they log.
  engine::LogCapture log;
  ZoneReward zone = player.GetZoneReward(0);
  player.GetPlayer();
  EXPECT_EQ(zone, (ZoneReward{0, 40}));
  EXPECT_EQ(player.playerInfo.player[GameStats::Attack], 3);
  EXPECT_EQ(player.playerInfo.player[GameStats::Health], 0);
  // One log line for each damaged record. The line gives the store key, the record type and the
  // member, which is enough to find the bad value in a save.
  EXPECT_EQ(log.Count("\n"), 2) << log.Text();
  EXPECT_TRUE(log.Contains("\"zoneReward0\": ZoneReward: timesPlayer:")) << log.Text();
  EXPECT_TRUE(log.Contains("\"player\": InfoPlayer: player.Health:")) << log.Text();

  // The repaired count goes from 0 to 1 and the best wave of 40 is written back with it. Had the
  // whole record been reset, this save would have stored 0 for good.
  zone.timesPlayer += 1;  // one battle
  player.SaveZoneReward(0, zone);
  EXPECT_EQ(Store().GetString("zoneReward0"), R"({"timesPlayer":1,"bestPlayer":40})");
}

// Text that is not a record at all reads as a new one and is kept under "<key>.bad", where it stays
// after the next save has written a good record over it.
TEST_F(PlayerStoreTest, UnreadableTextIsKeptAsideAndSurvivesTheNextSave) {
  PlayerController player(Store());
  PlayerGachaController gacha(Store());
  DataEvent events(Store());
  struct Case {
    std::string key, text;
    std::function<bool()> readsNew;  // reads the key and compares with a new record
    std::function<void()> save;      // a successful save of a good record
    std::string_view logPrefix;
  };
  // The four cases cover the controllers' different read paths: a public member, a slot, a piece
  // of equipment and a tower record. Equipment logs with a different prefix, so each case brings
  // its own.
  const Case cases[] = {
      {"player", "{", [&] { player.GetPlayer(); return player.playerInfo == InfoPlayer{}; },
       [&] { player.SavePlayer(); }, "Parse Player Error: "},
      {"slotLab1", "[1]", [&] { return player.GetSlotLab(1) == SlotLabElement{}; },
       [&] { player.SaveSlotLab(1, SampleSlot()); }, "Parse Player Error: "},
      {"PlayerGacha3", "{broken", [&] { return gacha.GetPlayerGacha(3) == PlayerGacha{}; },
       [&] { gacha.SavePlayerGacha(3, SampleGacha()); }, "Parse Player Error[json.exception"},
      {"DATA_TOWERTOWER3", "not json", [&] { return events.TowerData().GetModel(ETower::TOWER3) == TowerModel{}; },
       [&] { events.TowerData().SaveModel(TowerModel{1, 2}, ETower::TOWER3); }, "Parse Player Error: "},
  };
  for (const Case& c : cases) {
    Store().SetString(c.key, c.text);
    {
      engine::LogCapture log;
      // Read twice, because the first read leaves the bad text where it is: the second one must
      // fail in the same way, log again and leave the side copy intact.
      EXPECT_TRUE(c.readsNew()) << c.key;
      EXPECT_TRUE(c.readsNew()) << c.key;
      EXPECT_EQ(log.Count(c.logPrefix), 2) << c.key << "\n" << log.Text();
      EXPECT_TRUE(log.Contains(c.key + ".bad")) << log.Text();
    }
    EXPECT_EQ(Store().GetString(c.key), c.text) << "left until the next save";
    EXPECT_EQ(Store().GetString(KSHelper::BadKey(c.key)), c.text);
    // The save overwrites the damaged text under the main key, so from here on the side copy is
    // the only place that still holds it.
    c.save();
    EXPECT_NE(Store().GetString(c.key), c.text);
    EXPECT_EQ(Store().GetString(KSHelper::BadKey(c.key)), c.text) << "kept after the save";
    // After the save the key holds a good record, so reading it must log nothing.
    engine::LogCapture log;
    c.readsNew();
    EXPECT_EQ(log.Text(), "") << c.key;
  }
}

TEST_F(PlayerStoreTest, TowerRecords) {
  DataEvent events(Store());
  TowerData& towers = events.TowerData();
  // Repeated calls return the same TowerData object, so a reference to it can be kept.
  EXPECT_EQ(&towers, &events.TowerData());
  // The key is the prefix followed by the member's name, not its number. Renaming a tower in the
  // enumeration would cut it off from its saved record.
  EXPECT_EQ(TowerData::Key(ETower::TOWER1), "DATA_TOWERTOWER1");
  EXPECT_EQ(towers.GetModel(ETower::TOWER5), TowerModel{});

  towers.SaveModel(TowerModel{2, 15}, ETower::ClaimBingo);
  EXPECT_EQ(Store().GetString("DATA_TOWERClaimBingo"), R"({"star":2,"indexLevelTower":15})");
  EXPECT_EQ(towers.GetModel(ETower::ClaimBingo), (TowerModel{2, 15}));

  Store().SetString("DATA_TOWERTOWER3", "[");
  engine::LogCapture log;
  EXPECT_EQ(towers.GetModel(ETower::TOWER3), TowerModel{});
  EXPECT_TRUE(log.Contains("Parse Player Error: "));
  // The failed read has not touched the main key.
  EXPECT_EQ(Store().GetString("DATA_TOWERTOWER3"), "[");

  // InitInfo puts a used record back to that of a new tower.
  TowerModel m{3, 9};
  m.InitInfo();
  EXPECT_EQ(m, TowerModel{});
}

}  // namespace
}  // namespace idlefort
