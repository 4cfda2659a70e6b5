/*
 * Builds one JSON document per designer table in memory and writes the set to disk, where a
 * DataSystem rooted at the same folder reads it. ValidTables returns a fresh set by value, so a
 * test can damage its own copy before WriteTables saves it. The tables lean on each other: wave
 * rows name enemies by index within the same zone, and the stats in the roll pools need rows in
 * the range table. Changing a count or name here can therefore break values the tests expect.
 */
#pragma once
// A small but complete set of designer tables, as JSON by asset name ("Data Wave" ...), that passes
// every check. Tests change one thing and write the set into a temporary asset folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Types.h"
#include "data/SkillTables.h"
#include "data/StatTables.h"

namespace idlefort::test {

using Json = nlohmann::ordered_json;
using TableSet = std::map<std::string, Json>;

// One value per rarity, rising by 1 from base: RarityList(1) gives 1 to 9, as there are nine
// rarities.
inline Json RarityList(float base) {
  Json list = Json::array();
  for (int r = 0; r < kRarityCount; ++r) list.push_back(base + r);
  return list;
}

inline TableSet ValidTables() {
  TableSet t;

  Json stats = Json::object();
  // Count stats need a cap above 0 and at most 100, so they get 10; the others pass with 0. The
  // modulo values make neighbouring rows differ.
  for (GameStats s : EnumValues<GameStats>()) {
    const int n = ToNumber(s);
    stats[std::string(ToName(s))] = {
        {"type", std::string(ToName(s))}, {"openLimit", n % 2}, {"limit", DataBase::IsCount(s) ? 10 : 0}, {"table", n % 4},
        {"startOutput", 1}, {"initialOutput", 0.5}, {"levelOutput", 0.1},
        {"startCoin", 10}, {"initialCoin", 5}, {"levelCoin", 1},
        {"startGold", 3}, {"initialGold", 2}, {"levelGold", 1},
        {"name", "Stats_" + std::string(ToName(s))}, {"percent", 0}};
  }
  t["Data Base"] = {{"Data", stats}};

  Json unlock = Json::object();
  for (ETable table : EnumValues<ETable>())
    unlock[std::string(ToName(table))] = Json::array({{{"name", "Unlock"}, {"title", "Unlock_T"}, {"gold", 100}}});
  t["Data Unlock"] = {{"Data", unlock}};

  Json lab = Json::object();
  // Here type is a number and table a name, the reverse of the stat rows above, so both ways of
  // writing an enum get read.
  for (StatsLab s : EnumValues<StatsLab>())
    lab[std::string(ToName(s))] = {
        {"type", ToNumber(s)}, {"limit", 0}, {"table", "Attack"},
        {"startOutput", 0}, {"initialOutput", 1}, {"levelOutput", 0},
        {"startCoin", 50}, {"initialCoin", 10}, {"levelCoin", 5},
        {"startTime", 5}, {"initialTime", 5}, {"levelTime", 1}, {"name", "Lab"}, {"percent", 1}};
  t["Data Lab"] = {{"Data", lab}};

  Json waves = Json::object(), enemies = Json::object();
  for (int zone = 1; zone <= 9; ++zone) {
    Json rows = Json::array();
    // Fifty rows is the least a zone may have. Row 9 is the first with a boss; it also gets curve
    // 9 % 3 = 0 and WaveIncrease 1 + 0.9 = 1.9.
    for (int r = 0; r < 50; ++r)
      rows.push_back({{"enemyNub", 10}, {"WaveIncrease", 1 + r * 0.1}, {"waveTime", 20},
                      {"firstEnemy", {0, 1}}, {"middleEnemy", {2}}, {"lastEnemy", {3}},
                      {"curve", r % 3}, {"boss", r % 10 == 9 ? "Enemy_Shield" : "None"}});
    waves[std::to_string(zone)] = rows;
    Json kinds = Json::array();
    // Six kinds are needed, as five are refused; the wave rows use indexes 0 to 3 of this list.
    for (int k = 0; k < 6; ++k)
      kinds.push_back({{"type", k}, {"indexSpine", 0}, {"nameSpine", "skin" + std::to_string(k)},
                       {"speed", 1.5}, {"health", 10}, {"attack", 2}, {"shotDamage", 3}, {"sliver", 1}, {"gold", 1},
                       {"crystal", 0}});
    enemies[std::to_string(zone)] = kinds;
  }
  t["Data Wave"] = {{"Data", waves}};
  t["Data Enemy"] = {{"Data", enemies}};

  Json items = Json::array(), pools = Json::array(), ranges = Json::object();
  // Position matters: item i must be of slot i. Five distinct stats are just enough for a pool, as
  // four are refused.
  for (int i = 0; i < kEquipmentSlotCount; ++i) {
    items.push_back({{"type", i}, {"baseEquipment", "Attack"}, {"min", RarityList(1)}, {"max", RarityList(2)}});
    pools.push_back({{"type", std::string(ToName(static_cast<EEquipment>(i)))},
                     {"listStats", {"Attack", "Health", "Regeneration", "Discount", "Deadhit"}}});
  }
  for (const char* s : {"Attack", "Health", "Regeneration", "Discount", "Deadhit"})
    ranges[s] = {{"percent", 1}, {"min", RarityList(0.5f)}, {"max", RarityList(1)}};
  t["Data Equiment"] = {{"Data", items}};
  t["Interactive Data"] = {{"Data", pools}};
  t["Data Sub Status"] = {{"Data", ranges}};

  // The first row's weights run from 0 to 8: a single 0 is accepted, a row of nothing but zeros is
  // not.
  t["Data Gacha"] = {{"Data", Json::array({{{"percentage", RarityList(0)}, {"cooldown", 60}, {"price", 10}},
                                          {{"percentage", RarityList(1)}, {"cooldown", 120}, {"price", 20}}})}};
  t["Character Levels"] = {{"Data", {10, 20, 40}}};

  Json days = Json::array();
  for (int d = 0; d < 15; ++d)
    days.push_back({{"chest", d % 5 == 4 ? 1 : 0}, {"gold", 100}, {"cry", 5}, {"poison", 2}});
  t["Data Daily"] = {{"Data", days}};

  auto tier = [](const char* title, int n, const char* key) {
    return Json{{"title", title}, {"n", n}, {"gold", 10}, {"cry", 1}, {"key", key}};
  };
  Json quests = Json::object();
  quests["1"] = Json::array({tier("Quest_Kill", 100, "DM"), tier("", 1000, "DM")});
  quests["2"] = Json::array({tier("Quest_Wave", 10, "PW")});
  t["Data Quest"] = {{"Data", quests}};

  Json rewardRows = Json::array();
  for (int w = 0; w < 14; ++w) {
    Json row = Json::array();
    // Only rows 4 and 9 pay, which are waves 5 and 10. Zone 2 of row 4 gets 100 * 3 gold and one
    // chest, "300-1".
    for (int z = 0; z < 8; ++z) row.push_back(w % 5 == 4 ? std::to_string(100 * (z + 1)) + "-1" : "0-0");
    rewardRows.push_back(row);
  }
  t["Data Wave Reward"] = {{"Data", rewardRows}};

  Json pass = Json::array(), levels = Json::array();
  for (int l = 0; l < 40; ++l) {
    pass.push_back({{"typeFree", "COIN"}, {"valueFree", 100}, {"typeGold", 3}, {"valueGold", 10}});
    levels.push_back(10 + l);
  }
  t["Data Battle Pass"] = {{"Data", pass}, {"level", levels}};

  Json towers = Json::object(), prices = Json::object(), towerStats = Json::object();
  for (ETower tower : EnumValues<ETower>()) {
    const std::string name(ToName(tower));
    towers[name] = {{"nameTower", "T_" + name}, {"decriptionTower", "D"},
                    {"nameSkin", "S"}, {"deccriptionSkin", "SD"},
                    {"black", "black"}, {"lv1", "lv1"}, {"lv2", "lv2"}, {"lv3", "lv3"}, {"iconSkin", "icon"},
                    {"price", tower == ETower::TOWER3 ? "pack" : "500"}, {"sumStar", 3}, {"rangeLevel", 2}};
    // A tower needs exactly 6 prices and 7 stat rows.
    prices[name] = {10, 20, 30, 40, 50, 60};
    towerStats[name] = {"0-0-0", "1-1-1", "2-2-2", "3-3-3", "4-4-4", "5-5-5", "10-12-14"};
  }
  t["Data Tower"] = {
      {"Data", towers}, {"DataLevel", prices}, {"DataStatsTower", towerStats}, {"DataSprite", Json::object()}};
  // Tower i owns skill i, so a test picks a skill by selecting the tower of its number.
  Json skills = Json::object();
  for (ETower tower : EnumValues<ETower>())
    skills[std::string(ToName(tower))] = {{"skill", std::string(ToName(static_cast<ESkill>(ToNumber(tower))))},
                                          {"icon", "ui/Icon_Skill"}, {"picture", "ui/Icon_Skill"}};
  t["Data Skill"] = {{"Data", skills}};
  return t;
}

// Writes every table as <dir>/data/<name>.json.
inline void WriteTables(const std::filesystem::path& dir, const TableSet& tables) {
  // A file whose table is not in the set stays as it was, so a folder written twice can keep an
  // old table. Each stream closes at the end of its statement, so the files are complete when this
  // returns.
  std::filesystem::create_directories(dir / "data");
  for (const auto& [name, json] : tables) std::ofstream(dir / "data" / (name + ".json")) << json.dump(1);
}

}  // namespace idlefort::test
