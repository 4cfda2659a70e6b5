/*
 * Checks how DataSystem finds, reads, caches and validates the designer tables, working on real
 * files in a temporary folder. Most tests start from the valid set, write it out, build a
 * DataSystem on that folder and look at the typed tables, the report of ValidateAll or the
 * captured log. The order matters: files must be in place before a table is first asked for,
 * because a loaded table is kept, and a LogCapture must exist before the load whose messages it
 * should hold.
 */
#include "data/DataSystem.h"
#include "data/TableParsers.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/TestPrefStore.h"
#include "data/DataFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

using test::Json;
using test::TableSet;

// Turns a report into one string that can be searched. No problems gives "", so comparing with ""
// checks for a clean report and prints the lines on failure.
std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The test framework builds a new fixture for each test, so each one has its own folder and files
// written by one test cannot reach another.
class DataSystemTest : public ::testing::Test {
protected:
  // Can be called repeatedly in one test: the whole set is written again, which overwrites a table
  // damaged by the call before, and a new DataSystem starts with nothing cached. Dropping a table
  // from the set would not remove its file from an earlier call, so changes should be made inside
  // a table.
  std::vector<std::string> Validate(const TableSet& tables) {
    test::WriteTables(folder_.Path(), tables);
    engine::LogCapture quiet;  // each problem is also logged at load; the report is what is checked
    DataSystem data(folder_.Path());
    return data.ValidateAll();
  }
  test::TempFolder folder_;
};

TEST_F(DataSystemTest, LogicalPathsMapToJsonFiles) {
  // Only the path is worked out, so the root "/a" need not exist.
  EXPECT_EQ(DataSystem::AssetFile("/a", DataSystem::PATH_DATA_BASE),
            std::filesystem::path("/a/data/Data Base.json"));
  EXPECT_EQ(DataSystem::AssetFile("/a", DataSystem::PATH_INTERACTIVE_DATA),
            std::filesystem::path("/a/data/Interactive Data.json"));
}

TEST_F(DataSystemTest, ReadsEveryTable) {
  // Created before the tables are loaded, since problems are logged at load; made later, the check
  // for "Data error" could pass without having seen anything.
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

  // Row 9 is the tenth wave of zone 3, the first one the fixture gives a boss. Its curve was
  // written as the number 0 and its boss as a name, and both arrive as enum values.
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
  // The free reward was written as the name COIN, this one as the number 3.
  EXPECT_EQ(data.DataBattlePass().Data[0].typeGold, TypeItem::CRYSTAL);
  EXPECT_EQ(data.DataTower().Data[ETower::TOWER11].rangeLevel, 2);

  const DataWaveReward& rewards = data.DataWaveReward();
  // Indexes count from 0: row 4 is wave 5, and column 2 holds 100 * 3 gold with one chest.
  EXPECT_EQ(rewards.Reward(4, 2), "300-1");
  EXPECT_EQ(rewards.Reward(500, 0), "0-0");  // a row beyond the table
  EXPECT_EQ(rewards.Reward(4, 30), "0-0");
}

// The tables follow the one asset root (set by --assets) like every other asset.
TEST_F(DataSystemTest, TablesComeFromTheAssetRoot) {
  TableSet tables = test::ValidTables();
  // Differs from the fixture's 10, 20, 40, so the values checked below can only come from this
  // folder.
  tables["Character Levels"]["Data"] = {7, 11};
  test::WriteTables(folder_.Path(), tables);
  // The root is shared by the whole process, so it is saved here and put back before any check
  // runs.
  const std::filesystem::path before = engine::Assets::Root();
  engine::Assets::SetRoot(folder_.Path());
  DataSystem data;
  // Restoring it before the first table is read also shows that the DataSystem took its root when
  // it was built: the levels still come from the temporary folder.
  engine::Assets::SetRoot(before);
  EXPECT_EQ(data.AssetRoot(), folder_.Path());
  EXPECT_EQ(data.CharacterLevels().Data, (std::vector<int>{7, 11}));
}

// One table is read before its file is deleted and one is not. The first must still be served from
// memory, at the same address, so a reference handed out earlier stays usable; the second must
// come back empty with a logged error instead of failing.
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
  EXPECT_TRUE(log.Contains("Data Daily.json: cannot open"));  // never loaded before the file went away
}

TEST_F(DataSystemTest, BrokenAssetsDoNotCrashAndAreReportedOnce) {
  TableSet tables = test::ValidTables();
  test::WriteTables(folder_.Path(), tables);
  // Opening the stream empties the valid file, leaving JSON that stops in the middle of a list.
  std::ofstream(folder_.Path() / "data" / "Data Wave.json") << "{\"Data\": {\"1\": [";
  std::filesystem::remove(folder_.Path() / "data" / "Data Base.json");
  engine::LogCapture log;
  DataSystem data(folder_.Path());
  EXPECT_TRUE(data.DataWave().Data[1].empty());
  EXPECT_EQ(data.Data().Data[GameStats::Attack].startOutput, 0);  // a missing row reads as an empty one
  // Asks again for a table that failed to load. The count of 1 below shows that the failure is
  // remembered and the file is not tried on each access.
  data.Data();
  EXPECT_EQ(log.Count("Data Base.json: cannot open"), 1);
  // Both tables failed before this call, yet the report must still list their problems, and
  // without logging them a second time.
  const std::string problems = Join(data.ValidateAll());
  EXPECT_NE(problems.find("Data Wave.json: not JSON"), std::string::npos) << problems;
  EXPECT_NE(problems.find("Data Base.json: cannot open"), std::string::npos) << problems;
  EXPECT_EQ(log.Count("Data Base.json: cannot open"), 1);
}

// One damaged set: change edits a valid set in place, what names the case in a failure message,
// and expected is the text to look for.
struct BadTable {
  const char* what;
  std::function<void(TableSet&)> change;
  const char* expected;  // a line of the report contains this
};

// Returns a reference into the set, so edits through it change the set itself. A misspelt table
// name or a zone that is not there creates a new null entry instead of failing.
Json& Zone(TableSet& t, const char* table, int zone) { return t[table]["Data"][std::to_string(zone)]; }

TEST_F(DataSystemTest, ValidationNamesAssetRowAndField) {
  // Expected texts go from file to row or zone to field, so a designer can find the cell. Rows
  // count from 0 and waves from 1, hence "row 3 (wave 4)". Where a list is shortened by index, its
  // last entry is the one erased, so the others keep their places and the count is what breaks. In
  // the small pool, Attack replaces Deadhit: five entries remain but only four are distinct.
  const BadTable cases[] = {
      {"stat row missing", [](TableSet& t) { t["Data Base"]["Data"].erase("Deadhit"); },
       "Data Base.json: row Deadhit: Data: missing"},
      {"stat field missing", [](TableSet& t) { t["Data Base"]["Data"]["Attack"].erase("startOutput"); },
       "Data Base.json: row Attack: startOutput: missing"},
      {"stat type differs", [](TableSet& t) { t["Data Base"]["Data"]["Attack"]["type"] = "Health"; },
       "Data Base.json: row Attack: type: differs from the row's key"},
      {"unknown stat", [](TableSet& t) { t["Data Base"]["Data"]["Atack"] = t["Data Base"]["Data"]["Attack"]; },
       "Data Base.json: row Atack: Data: not a member"},
      {"stat never unlocked", [](TableSet& t) { t["Data Base"]["Data"]["Deadhit"]["openLimit"] = 5; },
       "Data Base.json: row Deadhit: openLimit: 5 can never be reached"},
      {"lab row missing", [](TableSet& t) { t["Data Lab"]["Data"].erase("Health_Regen"); },
       "Data Lab.json: row Health_Regen: Data: missing"},
      {"unlock panel missing", [](TableSet& t) { t["Data Unlock"]["Data"].erase("Sp_Panel"); },
       "Data Unlock.json: row Sp_Panel: Data: missing"},
      {"zone missing", [](TableSet& t) { t["Data Wave"]["Data"].erase("9"); },
       "Data Wave.json: zone 9: rows: missing"},
      {"zone short", [](TableSet& t) { Zone(t, "Data Wave", 3).erase(49); },
       "Data Wave.json: zone 3: rows: has 49, needs at least 50"},
      {"no first enemies", [](TableSet& t) { Zone(t, "Data Wave", 1)[4]["firstEnemy"] = Json::array(); },
       "Data Wave.json: zone 1 row 4: firstEnemy: must not be empty"},
      {"last without middle", [](TableSet& t) { Zone(t, "Data Wave", 2)[7]["middleEnemy"] = Json::array(); },
       "Data Wave.json: zone 2 row 7: middleEnemy: must not be empty when lastEnemy is not"},
      {"empty wave", [](TableSet& t) { Zone(t, "Data Wave", 5)[0]["enemyNub"] = 0; },
       "Data Wave.json: zone 5 row 0: enemyNub: 0 is out of range"},
      {"unknown boss", [](TableSet& t) { Zone(t, "Data Wave", 1)[9]["boss"] = "Dragon"; },
       "Data Wave.json: zone 1 row 9: boss: not a member"},
      {"enemy index beyond the zone", [](TableSet& t) { Zone(t, "Data Wave", 8)[3]["lastEnemy"] = {6}; },
       "Data Wave.json: zone 8 row 3: lastEnemy: enemy index 6 is outside"},
      {"no boss kinds", [](TableSet& t) { Zone(t, "Data Enemy", 4).erase(5); },
       "Data Enemy.json: zone 4: rows: has 5 enemy kinds"},
      {"not an enemy", [](TableSet& t) { Zone(t, "Data Enemy", 6)[1]["type"] = "Bullet"; },
       "Data Enemy.json: zone 6 row 1: type: is not an enemy kind"},
      {"rarity list short", [](TableSet& t) { t["Data Equiment"]["Data"][4]["min"].erase(8); },
       "Data Equiment.json: row 4: min: has 8 entries"},
      {"item slot out of place", [](TableSet& t) { t["Data Equiment"]["Data"][2]["type"] = "Helmet"; },
       "Data Equiment.json: row 2: type: must be Gloves"},
      {"items missing", [](TableSet& t) { t["Data Equiment"]["Data"].erase(10); },
       "Data Equiment.json: Data: has 10 items"},
      {"small stat pool", [](TableSet& t) { t["Interactive Data"]["Data"][0]["listStats"][4] = "Attack"; },
       "Interactive Data.json: row 0: listStats: has 4 distinct stats"},
      {"roll range missing", [](TableSet& t) { t["Data Sub Status"]["Data"].erase("Discount"); },
       "Data Sub Status.json: row Discount: min/max: missing"},
      {"no chest weights",
       [](TableSet& t) { t["Data Gacha"]["Data"][0]["percentage"] = Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0}); },
       "Data Gacha.json: row 0: percentage: weights must not all be 0"},
      {"zero experience", [](TableSet& t) { t["Character Levels"]["Data"][1] = 0; },
       "Character Levels.json: row 1: experience: must be a whole number from 1 to"},
      {"login cycle short", [](TableSet& t) { t["Data Daily"]["Data"].erase(14); },
       "Data Daily.json: Data: has 14 days, needs 15"},
      {"achievement gap",
       [](TableSet& t) {
         // Moves achievement 2 to key 3. The number of achievements stays at two, so only a check
         // that the keys run on from 1 without a gap can notice it.
         Json& quests = t["Data Quest"]["Data"];
         quests["3"] = quests["2"];
         quests.erase("2");
       },
       "Data Quest.json: achievement 2: key: missing"},
      {"bad reward cell", [](TableSet& t) { t["Data Wave Reward"]["Data"][3][5] = "10/1"; },
       "Data Wave Reward.json: row 3 (wave 4): zone 5: expected \"gold-chests\""},
      {"reward row short", [](TableSet& t) { t["Data Wave Reward"]["Data"][0].erase(7); },
       "Data Wave Reward.json: row 0 (wave 1): cells: has 7, needs one per zone (8)"},
      {"pass short", [](TableSet& t) { t["Data Battle Pass"]["Data"].erase(39); },
       "Data Battle Pass.json: Data: has 39 levels"},
      {"pass level of no points", [](TableSet& t) { t["Data Battle Pass"]["level"][3] = 0; },
       "Data Battle Pass.json: level 3: points: must be a whole number from 1 to"},
      {"tower prices short", [](TableSet& t) { t["Data Tower"]["DataLevel"]["TOWER6"].erase(5); },
       "Data Tower.json: row TOWER6: DataLevel: has 5 prices, needs 6"},
      {"tower stats short", [](TableSet& t) { t["Data Tower"]["DataStatsTower"]["TOWER1"].erase(6); },
       "Data Tower.json: row TOWER1: DataStatsTower: has 6 rows, needs 7"},
      {"tower stats text", [](TableSet& t) { t["Data Tower"]["DataStatsTower"]["TOWER4"][2] = "1-2"; },
       "Data Tower.json: row TOWER4: DataStatsTower[2]: expected \"attack-speed-health\""},
      {"tower missing", [](TableSet& t) { t["Data Tower"]["Data"].erase("TOWER10"); },
       "Data Tower.json: row TOWER10: Data: missing"},
      {"tower never levels", [](TableSet& t) { t["Data Tower"]["Data"]["TOWER5"]["rangeLevel"] = 0; },
       "Data Tower.json: row TOWER5: rangeLevel: 0 is out of range"},
      // Ceilings: counts a designer never needs, which would exhaust memory or overflow sums.
      {"wave of two billion", [](TableSet& t) { Zone(t, "Data Wave", 1)[0]["enemyNub"] = 2000000000; },
       "Data Wave.json: zone 1 row 0: enemyNub: 2000000000 is out of range (must be between 1 and 1000)"},
      {"wave of a day", [](TableSet& t) { Zone(t, "Data Wave", 2)[1]["waveTime"] = 86400; },
       "Data Wave.json: zone 2 row 1: waveTime: 86400 is out of range"},
      {"kill pays billions", [](TableSet& t) { Zone(t, "Data Enemy", 1)[0]["gold"] = 2000000000; },
       "Data Enemy.json: zone 1 row 0: gold: 2000000000 is out of range"},
      {"enemy that never arrives", [](TableSet& t) { Zone(t, "Data Enemy", 2)[3]["speed"] = 0; },
       "Data Enemy.json: zone 2 row 3: speed: 0 is out of range (must be above 0"},
      {"archer without a shot", [](TableSet& t) { Zone(t, "Data Enemy", 3)[1].erase("shotDamage"); },
       "Data Enemy.json: zone 3 row 1: shotDamage: missing"},
      {"count without a cap", [](TableSet& t) { t["Data Base"]["Data"]["Number_Trap"]["limit"] = 0; },
       "Data Base.json: row Number_Trap: limit: a count needs a cap above 0 and at most 100"},
      {"count starting huge", [](TableSet& t) { t["Data Base"]["Data"]["Number_of_Bomb"]["startOutput"] = 1e9; },
       "Data Base.json: row Number_of_Bomb: startOutput: a count starts at most at 100"},
      {"tower of a billion levels", [](TableSet& t) { t["Data Tower"]["Data"]["TOWER3"]["rangeLevel"] = 2000000000; },
       "Data Tower.json: row TOWER3: rangeLevel: 2000000000 is out of range (must be between 1 and 100)"},
      {"chest upgrade of centuries", [](TableSet& t) { t["Data Gacha"]["Data"][1]["cooldown"] = 100000000; },
       "Data Gacha.json: row 1: cooldown: 100000000 is out of range"},
      {"reward cell of a thousand chests", [](TableSet& t) { t["Data Wave Reward"]["Data"][4][0] = "100-1000"; },
       "Data Wave Reward.json: row 4 (wave 5): zone 0: expected \"gold-chests\" (gold 0 to 1000000000, chests 0 to 100)"},
      {"top is not an object", [](TableSet& t) { t["Data Lab"] = Json::array(); },
       "Data Lab.json: expected a JSON object"},
      {"list where a map belongs", [](TableSet& t) { t["Data Quest"]["Data"] = Json::array(); },
       "Data Quest.json: Data: expected an object"},
  };
  for (const BadTable& c : cases) {
    // A fresh valid set for each case, so a change cannot carry over into the next one.
    TableSet tables = test::ValidTables();
    c.change(tables);
    const std::string report = Join(Validate(tables));
    // Searches instead of comparing the whole report, because one change may lead to more than one
    // line. The full report is printed when the text is not found.
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.what << "\n" << report;
  }
}

// A table the game does not have: what a new table brings is its record, its Parse and one entry.
struct DataTestTable {
  std::vector<int> Data;
};
// Fills out from the file's root object and adds what is wrong to problems instead of throwing, so
// the start-up check can gather the faults of many tables in one report.
void Parse(const Json& root, std::string_view asset, DataTestTable& out, jsonio::Problems& problems) {
  jsonio::FieldReader r(root, std::string(asset), problems, /*required=*/true);
  r.IntList("Data", out.Data);
  // Tested after the read, since an empty list is well-formed and only this table's own rule
  // refuses it.
  if (out.Data.empty()) r.Report("Data", "needs at least one entry");
}

TEST_F(DataSystemTest, ANewTableIsOneRegistryEntry) {
  // A copy, so the extra entry exists only in this test and the game's own list keeps its
  // contents.
  std::vector<tables::TableEntry> registry(tables::GameTables().begin(), tables::GameTables().end());
  registry.push_back(tables::Table<DataTestTable>("09 Data/Data Test"));
  TableSet tables = test::ValidTables();
  tables["Data Test"] = {{"Data", {3, 1, 4}}};
  test::WriteTables(folder_.Path(), tables);
  {
    // The table is looked up by its record type alone; the path in the entry leads to data/Data
    // Test.json in the folder, without the "09 Data" part.
    DataSystem data(folder_.Path(), registry);
    EXPECT_EQ(Join(data.ValidateAll()), "");
    EXPECT_EQ(data.Get<DataTestTable>().Data, (std::vector<int>{3, 1, 4}));
  }
  // The start-up check walks the new table with the others.
  tables["Data Test"]["Data"] = Json::array();
  // The file now breaks the table's rule. A second DataSystem is needed to see it, as the first
  // one keeps what it loaded.
  test::WriteTables(folder_.Path(), tables);
  engine::LogCapture log;
  DataSystem data(folder_.Path(), registry);
  const std::string report = Join(data.ValidateAll());
  EXPECT_NE(report.find("data/Data Test.json: Data: needs at least one entry"), std::string::npos) << report;
  // Without the entry the table does not exist: it is logged and reads as empty.
  DataSystem without(folder_.Path());
  // Asking for an unregistered type gives an empty table and a log line, not a crash.
  EXPECT_TRUE(without.Get<DataTestTable>().Data.empty());
  EXPECT_TRUE(log.Contains("is registered"));
  // The broken Data Test.json is still in the folder, but validation goes by the registry and not
  // by the files it finds, so the report stays empty.
  EXPECT_EQ(Join(without.ValidateAll()), "");
}

TEST(DataTowerText, ParsesStatsAndPrices) {
  // The parts are attack, speed and health, in that order.
  const std::optional<TowerStats> s = DataTower::ParseStats("10-12-140");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->attack, 10);
  EXPECT_EQ(s->speed, 12);
  EXPECT_EQ(s->health, 140);
  // Exactly three numbers are required. A dash only separates, so "-1-2-3" has an empty first part
  // and is not read as minus one; "1--2" and "1-2-" fail for an empty part too, and "a-1-2" for a
  // part that is no number.
  for (const char* bad : {"", "1-2", "1-2-3-4", "a-1-2", "1--2", "-1-2-3", "1-2-"})
    EXPECT_FALSE(DataTower::ParseStats(bad).has_value()) << bad;
  DataTowerElement tower;
  tower.price = "500";
  // A price that is a number is an amount of crystals; any other text, like "pack", must give no
  // value instead of 0, which would read as free.
  EXPECT_EQ(DataTower::CrystalPrice(tower), 500);
  tower.price = "pack";
  EXPECT_EQ(DataTower::CrystalPrice(tower), std::nullopt);
  // A reward cell needs both halves: "120-2" is 120 gold and 2 chests, while "120" has no chest
  // part and is refused.
  EXPECT_EQ(DataWaveReward::ParseCell("120-2")->gold, 120);
  EXPECT_FALSE(DataWaveReward::ParseCell("120").has_value());
}

}  // namespace
}  // namespace idlefort
