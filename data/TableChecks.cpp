#include <string>

#include "data/DataSystem.h"
#include "data/TableParsers.h"

namespace idlefort::tables {
namespace {

void CheckEnemyIndices(const DataWave& waves, const DataEnemy& enemies, Problems& problems) {
  for (const auto& [zone, rows] : waves.Data) {
    const std::vector<DataEnemyElement>* kinds = enemies.Data.Find(zone);
    if (!kinds) continue;  // reported by the enemy table itself
    const int count = static_cast<int>(kinds->size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::pair<const char*, const std::vector<int>*> lists[] = {{"firstEnemy", &rows[r].firstEnemy},
                                                                         {"middleEnemy", &rows[r].middleEnemy},
                                                                         {"lastEnemy", &rows[r].lastEnemy}};
      for (const auto& [field, list] : lists)
        for (int index : *list)
          if (index < 0 || index >= count)
            problems.push_back(std::string(DataSystem::PATH_DATA_WAVE) + ": zone " + std::to_string(zone) +
                               " row " + std::to_string(r) + ": " + field + ": enemy index " +
                               std::to_string(index) + " is outside the zone's " + std::to_string(count) +
                               " enemy kinds in " + std::string(DataSystem::PATH_DATA_ENEMY));
    }
  }
}

// A stat row whose openLimit is above the number of unlocks its panel offers can never be bought.
void CheckUnlockReach(const DataBase& stats, const DataUnlock& unlocks, Problems& problems) {
  for (const auto& [stat, row] : stats.Data) {
    const int offers = static_cast<int>(unlocks.Data[row.table].size());
    if (row.openLimit > offers)
      problems.push_back(std::string(DataSystem::PATH_DATA_BASE) + ": row " + std::string(ToName(stat)) +
                         ": openLimit: " + std::to_string(row.openLimit) + " can never be reached: " +
                         std::string(ToName(row.table)) + " offers " + std::to_string(offers) + " unlocks in " +
                         std::string(DataSystem::PATH_DATA_UNLOCK));
  }
}

void CheckEquipment(const DataEquiment& items, const InteractiveData& pools, const DataSubStatus& ranges,
                    Problems& problems) {
  for (std::size_t i = 0; i < pools.Data.size(); ++i) {
    const InteractiveElement& pool = pools.Data[i];
    for (GameStats stat : pool.listStats)
      if (!ranges.Data.Contains(stat))
        problems.push_back(std::string(DataSystem::PATH_DATA_SUB_STATUS) + ": row " + std::string(ToName(stat)) +
                           ": min/max: missing, but " + std::string(DataSystem::PATH_INTERACTIVE_DATA) + " row " +
                           std::to_string(i) + " can roll it");
    if (i < items.Data.size() && items.Data[i].type != pool.type)
      problems.push_back(std::string(DataSystem::PATH_INTERACTIVE_DATA) + ": row " + std::to_string(i) +
                         ": type: differs from " + std::string(DataSystem::PATH_DATA_EQUIMENT) + " row " +
                         std::to_string(i));
  }
}

}  // namespace

void CheckAcrossTables(DataSystem& data, Problems& problems) {
  CheckEnemyIndices(data.DataWave(), data.DataEnemy(), problems);
  CheckUnlockReach(data.Data(), data.DataUnlock(), problems);
  CheckEquipment(data.DataEquiment(), data.InteractiveData(), data.DataSubStatus(), problems);
}

}  // namespace idlefort::tables
