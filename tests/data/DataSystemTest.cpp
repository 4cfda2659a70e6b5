#include "data/DataSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/TestPrefStore.h"
#include "data/DataFixture.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

using test::Json;
using test::TableSet;

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class DataSystemTest : public ::testing::Test {
protected:
  std::vector<std::string> Validate(const TableSet& tables) {
    test::WriteTables(folder_.Path(), tables);
    engine::LogCapture quiet;  // each problem is also logged at load; the report is what is checked
    DataSystem data(folder_.Path());
    return data.ValidateAll();
  }
  test::TempFolder folder_;
};

TEST_F(DataSystemTest, LogicalPathsMapToJsonFiles) {
  EXPECT_EQ(DataSystem::AssetFile("/a", DataSystem::PATH_DATA_BASE),
            std::filesystem::path("/a/data/Data Base.json"));
  EXPECT_EQ(DataSystem::AssetFile("/a", DataSystem::PATH_INTERACTIVE_DATA),
            std::filesystem::path("/a/data/Interactive Data.json"));
}

TEST_F(DataSystemTest, ReadsEveryTable) {
  engine::LogCapture log;
  test::WriteTables(folder_.Path(), test::ValidTables());
  DataSystem data(folder_.Path());
  EXPECT_EQ(Join(data.ValidateAll()), "");
  EXPECT_FALSE(log.Contains("Data error"));

  const DataBase& base = data.Data();
  EXPECT_EQ(base.Data.size(), 50);
  EXPECT_EQ(base.Data.begin()->first, GameStats::Attack);  // the asset's order
  const DataElement& range = base.Data[GameStats::Attack_Range];
  EXPECT_EQ(range.openLimit, 1);
  EXPECT_EQ(range.table, ETable::Hp_Panel);
  EXPECT_EQ(range.name, "Stats_Attack_Range");

  const DataWaveElement& boss = data.DataWave().Data[3][9];
  EXPECT_EQ(boss.boss, PrefabGame::Enemy_Shield);
  EXPECT_EQ(boss.curve, GameDifficulty::Easy);
  EXPECT_EQ(boss.lastEnemy, std::vector<int>{3});
  EXPECT_FLOAT_EQ(data.DataWave().Data[3][9].WaveIncrease, 1.9f);
  EXPECT_EQ(data.DataEnemy().Data[9][5].type, PrefabGame::Enemy_Teleport);
  EXPECT_EQ(data.DataLab().Data[StatsLab::Health].table, ELab::Attack);
  EXPECT_EQ(data.DataEquiment().Data[10].type, EEquipment::Weapon);
  EXPECT_EQ(data.InteractiveData().Data[2].listStats[4], GameStats::Deadhit);
  EXPECT_EQ(data.DataSubStatus().Data[GameStats::Discount].max.size(), 9u);
  EXPECT_EQ(data.DataGacha().Data[1].cooldown, 120);
  EXPECT_EQ(data.CharacterLevels().Data, (std::vector<int>{10, 20, 40}));
  EXPECT_EQ(data.DataDaily().Data[4].chest, 1);
  EXPECT_EQ(data.DataQuest().Data[1][0].title, "Quest_Kill");
  EXPECT_EQ(data.DataBattlePass().Data[0].typeFree, TypeItem::COIN);
  EXPECT_EQ(data.DataBattlePass().Data[0].typeGold, TypeItem::CRYSTAL);
  EXPECT_EQ(data.DataTower().Data[ETower::TOWER11].rangeLevel, 2);

  const DataWaveReward& rewards = data.DataWaveReward();
  EXPECT_EQ(rewards.Reward(4, 2), "300-1");
  EXPECT_EQ(rewards.Reward(500, 0), "0-0");  // a row beyond the table
  EXPECT_EQ(rewards.Reward(4, 30), "0-0");
}

TEST_F(DataSystemTest, LoadsOnFirstUseAndKeepsTheTable) {
  test::WriteTables(folder_.Path(), test::ValidTables());
  DataSystem data(folder_.Path());
  const DataLab& first = data.DataLab();
  std::filesystem::remove(folder_.Path() / "data" / "Data Lab.json");
  std::filesystem::remove(folder_.Path() / "data" / "Data Daily.json");
  EXPECT_EQ(&data.DataLab(), &first);
  EXPECT_EQ(data.DataLab().Data.size(), 13);
  engine::LogCapture log;
  EXPECT_TRUE(data.DataDaily().Data.empty());
  EXPECT_TRUE(log.Contains("09 Data/Data Daily: cannot open"));  // never loaded before the file went away
}

TEST_F(DataSystemTest, BrokenAssetsDoNotCrashAndAreReportedOnce) {
  TableSet tables = test::ValidTables();
  test::WriteTables(folder_.Path(), tables);
  std::ofstream(folder_.Path() / "data" / "Data Wave.json") << "{\"Data\": {\"1\": [";
  std::filesystem::remove(folder_.Path() / "data" / "Data Base.json");
  engine::LogCapture log;
  DataSystem data(folder_.Path());
  EXPECT_TRUE(data.DataWave().Data[1].empty());
  EXPECT_EQ(data.Data().Data[GameStats::Attack].startOutput, 0);  // a missing row reads as an empty one
  data.Data();
  EXPECT_EQ(log.Count("09 Data/Data Base: cannot open"), 1);
  const std::string problems = Join(data.ValidateAll());
  EXPECT_NE(problems.find("09 Data/Data Wave: not JSON"), std::string::npos) << problems;
  EXPECT_NE(problems.find("09 Data/Data Base: cannot open"), std::string::npos) << problems;
  EXPECT_EQ(log.Count("09 Data/Data Base: cannot open"), 1);
}

struct BadTable {
  const char* what;
  std::function<void(TableSet&)> change;
  const char* expected;  // a line of the report contains this
};

Json& Zone(TableSet& t, const char* table, int zone) { return t[table]["Data"][std::to_string(zone)]; }

TEST_F(DataSystemTest, ValidationNamesAssetRowAndField) {
  const BadTable cases[] = {
      {"stat row missing", [](TableSet& t) { t["Data Base"]["Data"].erase("Deadhit"); },
       "09 Data/Data Base: row Deadhit: Data: missing"},
      {"stat field missing", [](TableSet& t) { t["Data Base"]["Data"]["Attack"].erase("startOutput"); },
       "09 Data/Data Base: row Attack: startOutput: missing"},
      {"stat type differs", [](TableSet& t) { t["Data Base"]["Data"]["Attack"]["type"] = "Health"; },
       "09 Data/Data Base: row Attack: type: differs from the row's key"},
      {"unknown stat", [](TableSet& t) { t["Data Base"]["Data"]["Atack"] = t["Data Base"]["Data"]["Attack"]; },
       "09 Data/Data Base: row Atack: Data: not a member"},
      {"stat never unlocked", [](TableSet& t) { t["Data Base"]["Data"]["Deadhit"]["openLimit"] = 5; },
       "09 Data/Data Base: row Deadhit: openLimit: 5 can never be reached"},
      {"lab row missing", [](TableSet& t) { t["Data Lab"]["Data"].erase("Health_Regen"); },
       "09 Data/Data Lab: row Health_Regen: Data: missing"},
      {"unlock panel missing", [](TableSet& t) { t["Data Unlock"]["Data"].erase("Sp_Panel"); },
       "09 Data/Data Unlock: row Sp_Panel: Data: missing"},
      {"zone missing", [](TableSet& t) { t["Data Wave"]["Data"].erase("9"); },
       "09 Data/Data Wave: zone 9: rows: missing"},
      {"zone short", [](TableSet& t) { Zone(t, "Data Wave", 3).erase(49); },
       "09 Data/Data Wave: zone 3: rows: has 49, needs at least 50"},
      {"no first enemies", [](TableSet& t) { Zone(t, "Data Wave", 1)[4]["firstEnemy"] = Json::array(); },
       "09 Data/Data Wave: zone 1 row 4: firstEnemy: must not be empty"},
      {"last without middle", [](TableSet& t) { Zone(t, "Data Wave", 2)[7]["middleEnemy"] = Json::array(); },
       "09 Data/Data Wave: zone 2 row 7: middleEnemy: must not be empty when lastEnemy is not"},
      {"empty wave", [](TableSet& t) { Zone(t, "Data Wave", 5)[0]["enemyNub"] = 0; },
       "09 Data/Data Wave: zone 5 row 0: enemyNub: 0 is out of range"},
      {"unknown boss", [](TableSet& t) { Zone(t, "Data Wave", 1)[9]["boss"] = "Dragon"; },
       "09 Data/Data Wave: zone 1 row 9: boss: not a member"},
      {"enemy index beyond the zone", [](TableSet& t) { Zone(t, "Data Wave", 8)[3]["lastEnemy"] = {6}; },
       "09 Data/Data Wave: zone 8 row 3: lastEnemy: enemy index 6 is outside"},
      {"no boss kinds", [](TableSet& t) { Zone(t, "Data Enemy", 4).erase(5); },
       "09 Data/Data Enemy: zone 4: rows: has 5 enemy kinds"},
      {"not an enemy", [](TableSet& t) { Zone(t, "Data Enemy", 6)[1]["type"] = "Bullet"; },
       "09 Data/Data Enemy: zone 6 row 1: type: is not an enemy kind"},
      {"rarity list short", [](TableSet& t) { t["Data Equiment"]["Data"][4]["min"].erase(8); },
       "09 Data/Data Equiment: row 4: min: has 8 entries"},
      {"item slot out of place", [](TableSet& t) { t["Data Equiment"]["Data"][2]["type"] = "Helmet"; },
       "09 Data/Data Equiment: row 2: type: must be Gloves"},
      {"items missing", [](TableSet& t) { t["Data Equiment"]["Data"].erase(10); },
       "09 Data/Data Equiment: Data: has 10 items"},
      {"small stat pool", [](TableSet& t) { t["Interactive Data"]["Data"][0]["listStats"][4] = "Attack"; },
       "09 Data/Interactive Data: row 0: listStats: has 4 distinct stats"},
      {"roll range missing", [](TableSet& t) { t["Data Sub Status"]["Data"].erase("Discount"); },
       "09 Data/Data Sub Status: row Discount: min/max: missing"},
      {"no chest weights",
       [](TableSet& t) { t["Data Gacha"]["Data"][0]["percentage"] = Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0}); },
       "09 Data/Data Gacha: row 0: percentage: weights must not all be 0"},
      {"zero experience", [](TableSet& t) { t["Character Levels"]["Data"][1] = 0; },
       "09 Data/Character Levels: row 1: experience: must be a whole number of at least 1"},
      {"login cycle short", [](TableSet& t) { t["Data Daily"]["Data"].erase(14); },
       "09 Data/Data Daily: Data: has 14 days, needs 15"},
      {"achievement gap",
       [](TableSet& t) {
         Json& quests = t["Data Quest"]["Data"];
         quests["3"] = quests["2"];
         quests.erase("2");
       },
       "09 Data/Data Quest: achievement 2: key: missing"},
      {"bad reward cell", [](TableSet& t) { t["Data Wave Reward"]["Data"][3][5] = "10/1"; },
       "09 Data/Data Wave Reward: row 3 (wave 4): zone 5: expected \"gold-chests\""},
      {"reward row short", [](TableSet& t) { t["Data Wave Reward"]["Data"][0].erase(7); },
       "09 Data/Data Wave Reward: row 0 (wave 1): cells: has 7, needs one per zone (8)"},
      {"pass short", [](TableSet& t) { t["Data Battle Pass"]["Data"].erase(39); },
       "09 Data/Data Battle Pass: Data: has 39 levels"},
      {"pass level of no points", [](TableSet& t) { t["Data Battle Pass"]["level"][3] = 0; },
       "09 Data/Data Battle Pass: level 3: points: must be a whole number of at least 1"},
      {"tower prices short", [](TableSet& t) { t["Data Tower"]["DataLevel"]["TOWER6"].erase(5); },
       "09 Data/Data Tower: row TOWER6: DataLevel: has 5 prices, needs 6"},
      {"tower stats short", [](TableSet& t) { t["Data Tower"]["DataStatsTower"]["TOWER1"].erase(6); },
       "09 Data/Data Tower: row TOWER1: DataStatsTower: has 6 rows, needs 7"},
      {"tower stats text", [](TableSet& t) { t["Data Tower"]["DataStatsTower"]["TOWER4"][2] = "1-2"; },
       "09 Data/Data Tower: row TOWER4: DataStatsTower[2]: expected \"attack-speed-health\""},
      {"tower missing", [](TableSet& t) { t["Data Tower"]["Data"].erase("TOWER10"); },
       "09 Data/Data Tower: row TOWER10: Data: missing"},
      {"tower never levels", [](TableSet& t) { t["Data Tower"]["Data"]["TOWER5"]["rangeLevel"] = 0; },
       "09 Data/Data Tower: row TOWER5: rangeLevel: 0 is out of range"},
      {"top is not an object", [](TableSet& t) { t["Data Lab"] = Json::array(); },
       "09 Data/Data Lab: expected a JSON object"},
      {"list where a map belongs", [](TableSet& t) { t["Data Quest"]["Data"] = Json::array(); },
       "09 Data/Data Quest: Data: expected an object"},
  };
  for (const BadTable& c : cases) {
    TableSet tables = test::ValidTables();
    c.change(tables);
    const std::string report = Join(Validate(tables));
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.what << "\n" << report;
  }
}

TEST(DataTowerText, ParsesStatsAndPrices) {
  const std::optional<TowerStats> s = DataTower::ParseStats("10-12-140");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->attack, 10);
  EXPECT_EQ(s->speed, 12);
  EXPECT_EQ(s->health, 140);
  for (const char* bad : {"", "1-2", "1-2-3-4", "a-1-2", "1--2", "-1-2-3", "1-2-"})
    EXPECT_FALSE(DataTower::ParseStats(bad).has_value()) << bad;
  DataTowerElement tower;
  tower.price = "500";
  EXPECT_EQ(DataTower::CrystalPrice(tower), 500);
  tower.price = "pack";
  EXPECT_EQ(DataTower::CrystalPrice(tower), std::nullopt);
  EXPECT_EQ(DataWaveReward::ParseCell("120-2")->gold, 120);
  EXPECT_FALSE(DataWaveReward::ParseCell("120").has_value());
}

}  // namespace
}  // namespace idlefort
