#pragma once
// Reading the designer tables from their JSON assets (see DataSystem for the layout), and the registry
// that lists them. Each Parse fills its table from the asset's root object and adds one line per
// problem to `problems`, naming the asset (`asset`, the file), the row and the field; it checks
// everything the game expects of that table on its own. Rules that tie two tables together are the
// `across` checks of the registry entries (TableChecks.cpp).
// Include from .cpp files only (it pulls in the JSON header).
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "core/JsonFields.h"
#include "data/GachaTables.h"
#include "data/RewardTables.h"
#include "data/StatTables.h"
#include "data/TowerTables.h"
#include "data/WaveTables.h"

namespace idlefort {

class DataSystem;

namespace tables {

using jsonio::Json;
using jsonio::Problems;

void Parse(const Json& root, std::string_view asset, DataBase& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataWave& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataEnemy& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataUnlock& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataLab& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataEquiment& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataGacha& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataSubStatus& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, InteractiveData& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, CharacterLevels& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataDaily& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataQuest& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataWaveReward& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataBattlePass& out, Problems& problems);
void Parse(const Json& root, std::string_view asset, DataTower& out, Problems& problems);

// Rules between tables, each the `across` check of one registry entry: wave rows name existing enemy
// kinds and every stat row can be unlocked; the secondary-stat pools have roll ranges and agree with the
// items on slots.
void CheckEnemyIndices(DataSystem& data, Problems& problems);
void CheckUnlockReach(DataSystem& data, Problems& problems);
void CheckEquipment(DataSystem& data, Problems& problems);

// One designer table: type -> asset path -> reader -> checks.
struct TableEntry {
  std::string_view path;  // logical asset path, "09 Data/<name>"
  std::type_index type;   // the record type that DataSystem::Get<T>() serves
  // A new table filled from the asset's root object (a JSON object), with the checks that need only this
  // table; one line per problem, each starting with `asset`.
  std::shared_ptr<const void> (*read)(const Json& root, std::string_view asset, Problems& problems);
  // Rules that tie this table to others, run by ValidateAll once every table is loaded; may be null.
  void (*across)(DataSystem& data, Problems& problems) = nullptr;
};

// The entry of table type T, read by the Parse overload for T (found by argument-dependent lookup, so
// a table declared in another namespace brings its Parse beside it).
template <class T>
TableEntry Table(std::string_view path, void (*across)(DataSystem&, Problems&) = nullptr) {
  return TableEntry{path, std::type_index(typeid(T)),
                    [](const Json& root, std::string_view asset, Problems& problems) -> std::shared_ptr<const void> {
                      auto table = std::make_shared<T>();
                      Parse(root, asset, *table, problems);
                      return table;
                    },
                    across};
}

// Every table of the game, in the order of DataSystem's accessors: the order in which ValidateAll
// loads and reports them. A new table is one entry here (TableRegistry.cpp).
std::span<const TableEntry> GameTables();

}  // namespace tables
}  // namespace idlefort
