// The registry of the game's designer tables. A new table is one entry: its record type (with a Parse
// overload for it in TableParsers), its logical asset path, and the check that ties it to other tables
// if it has one. DataSystem::Get<T>() then serves it, and the start-up check reads and checks it with
// the others.
#include "data/DataSystem.h"
#include "data/SkillTableParser.h"
#include "data/TableParsers.h"

namespace idlefort::tables {

std::span<const TableEntry> GameTables() {
  static const TableEntry kTables[] = {
      Table<DataBase>(DataSystem::PATH_DATA_BASE, CheckUnlockReach),
      Table<DataWave>(DataSystem::PATH_DATA_WAVE, CheckEnemyIndices),
      Table<DataEnemy>(DataSystem::PATH_DATA_ENEMY),
      Table<DataUnlock>(DataSystem::PATH_DATA_UNLOCK),
      Table<DataLab>(DataSystem::PATH_DATA_LAB),
      Table<DataEquiment>(DataSystem::PATH_DATA_EQUIMENT),
      Table<DataGacha>(DataSystem::PATH_DATA_GACHA),
      Table<DataSubStatus>(DataSystem::PATH_DATA_SUB_STATUS),
      Table<InteractiveData>(DataSystem::PATH_INTERACTIVE_DATA, CheckEquipment),
      Table<CharacterLevels>(DataSystem::PATH_CHARACTER_LEVELS),
      Table<DataDaily>(DataSystem::PATH_DATA_DAILY),
      Table<DataQuest>(DataSystem::PATH_DATA_QUEST),
      Table<DataWaveReward>(DataSystem::PATH_DATA_WAVE_REWARD),
      Table<DataBattlePass>(DataSystem::PATH_DATA_BATTLE_PASS),
      Table<DataTower>(DataSystem::PATH_DATA_TOWER),
      Table<DataSkill>(DataSkill::PATH),
  };
  return kTables;
}

}  // namespace idlefort::tables
