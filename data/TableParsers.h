#pragma once
// Reading the designer tables from their JSON assets (see DataSystem for the layout). Each function
// fills its table from the asset's root object and adds one line per problem to `problems`, naming the
// asset (`asset`, the logical path), the row and the field; it checks everything the game expects of
// that table on its own. Rules that tie two tables together are in CheckAcrossTables.
// Include from .cpp files only (it pulls in the JSON header).
#include <string_view>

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

// The rules between tables: wave rows name existing enemy kinds, every stat row can be unlocked, the
// secondary-stat pools have roll ranges, the item and pool tables agree on slots.
void CheckAcrossTables(DataSystem& data, Problems& problems);

}  // namespace tables
}  // namespace idlefort
