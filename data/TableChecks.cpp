// The rules that tie two designer tables together, each the `across` check of one registry entry.
#include <string>

#include "data/DataSystem.h"
#include "data/TableParsers.h"

namespace idlefort::tables {

// Every index a wave row names is one of its zone's enemy kinds: an index past them would spawn nothing
// and leave a wave that never ends.
void CheckEnemyIndices(DataSystem& data, Problems& problems) {
  const std::string waveFile = data.FileOf(DataSystem::PATH_DATA_WAVE);
  const std::string enemyFile = data.FileOf(DataSystem::PATH_DATA_ENEMY);
  const DataEnemy& enemies = data.DataEnemy();
  for (const auto& [zone, rows] : data.DataWave().Data) {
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
            problems.push_back(waveFile + ": zone " + std::to_string(zone) + " row " + std::to_string(r) + ": " +
                               field + ": enemy index " + std::to_string(index) + " is outside the zone's " +
                               std::to_string(count) + " enemy kinds in " + enemyFile);
    }
  }
}

// A stat row whose openLimit is above the number of unlocks its panel offers can never be bought.
void CheckUnlockReach(DataSystem& data, Problems& problems) {
  const std::string baseFile = data.FileOf(DataSystem::PATH_DATA_BASE);
  const std::string unlockFile = data.FileOf(DataSystem::PATH_DATA_UNLOCK);
  const DataUnlock& unlocks = data.DataUnlock();
  for (const auto& [stat, row] : data.Data().Data) {
    const int offers = static_cast<int>(unlocks.Data[row.table].size());
    if (row.openLimit > offers)
      problems.push_back(baseFile + ": row " + std::string(ToName(stat)) + ": openLimit: " +
                         std::to_string(row.openLimit) + " can never be reached: " + std::string(ToName(row.table)) +
                         " offers " + std::to_string(offers) + " unlocks in " + unlockFile);
  }
}

void CheckEquipment(DataSystem& data, Problems& problems) {
  const std::string poolFile = data.FileOf(DataSystem::PATH_INTERACTIVE_DATA);
  const std::string rangeFile = data.FileOf(DataSystem::PATH_DATA_SUB_STATUS);
  const std::string itemFile = data.FileOf(DataSystem::PATH_DATA_EQUIMENT);
  const DataEquiment& items = data.DataEquiment();
  const DataSubStatus& ranges = data.DataSubStatus();
  const InteractiveData& pools = data.InteractiveData();
  for (std::size_t i = 0; i < pools.Data.size(); ++i) {
    const InteractiveElement& pool = pools.Data[i];
    for (GameStats stat : pool.listStats)
      if (!ranges.Data.Contains(stat))
        problems.push_back(rangeFile + ": row " + std::string(ToName(stat)) + ": min/max: missing, but " + poolFile +
                           " row " + std::to_string(i) + " can roll it");
    if (i < items.Data.size() && items.Data[i].type != pool.type)
      problems.push_back(poolFile + ": row " + std::to_string(i) + ": type: differs from " + itemFile + " row " +
                         std::to_string(i));
  }
}

}  // namespace idlefort::tables
