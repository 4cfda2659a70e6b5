#pragma once
// Designer tables of the battle zones: wave rows (DataWave), enemy kinds (DataEnemy) and the wave
// milestone rewards (DataWaveReward). Zone numbers are zone index + 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

// One wave row.
struct DataWaveElement {
  int enemyNub = 0;        // enemies in the wave, the boss included
  float WaveIncrease = 1;  // multiplier of every enemy's health and attack
  int waveTime = 0;        // seconds over which the spawns are spread
  // Candidate enemy indices (into the zone's DataEnemy list) for the wave's first, middle and last
  // part. firstEnemy is never empty; middleEnemy is not empty when lastEnemy is not.
  std::vector<int> firstEnemy, middleEnemy, lastEnemy;
  GameDifficulty curve = GameDifficulty::Easy;  // pacing curve of the spawns
  PrefabGame boss = PrefabGame::None;           // None: ordinary wave; anything else: boss wave
};

// Zone number -> wave rows (row index = wave number below 50; later waves reuse rows 20-49).
struct DataWave {
  OrderedMap<int, std::vector<DataWaveElement>> Data;
};

// One enemy kind of one zone.
struct DataEnemyElement {
  PrefabGame type = PrefabGame::Enemy;  // template to spawn (an enemy kind, 0-8)
  int indexSpine = 0;                   // which of the template's skeletons
  std::string nameSpine;                // skin of that skeleton; also the enemy's identity text
  float speed = 0;                      // movement force
  float health = 0, attack = 0;         // before the wave multiplier
  int sliver = 0;                       // brains paid for the kill
  int gold = 0;                         // gold offered for the kill
  int crystal = 0;
};

// Zone number -> enemy kinds; indices 4 and 5 are the boss candidates.
struct DataEnemy {
  OrderedMap<int, std::vector<DataEnemyElement>> Data;
};

// The gold and chests of one milestone cell ("gold-chests").
struct WaveRewardCell {
  int gold = 0;
  int chest = 0;
};

// Row r belongs to wave r + 1, column z to zone index z; each cell is "gold-chests", "0-0" for none.
struct DataWaveReward {
  std::vector<std::vector<std::string>> Data;

  // The cell's text; "0-0" for a row (or column) beyond the table.
  std::string_view Reward(int row, int zone) const;
  // "a-b" with two whole numbers of at least 0, or nothing.
  static std::optional<WaveRewardCell> ParseCell(std::string_view cell);
};

// The number of zones with cards in the lobby, and of zone numbers the battle can play (the eight
// zones and the Christmas battle, zone index 8).
inline constexpr int kLobbyZoneCount = 8;
inline constexpr int kPlayableZoneCount = 9;
// Wave rows every playable zone needs, and enemy kinds every zone needs (the bosses are kinds 4, 5).
inline constexpr int kWaveRowCount = 50;
inline constexpr int kEnemyKindCount = 6;

}  // namespace idlefort
