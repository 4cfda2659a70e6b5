#pragma once
// Designer tables of the battle zones: wave rows (DataWave), enemy kinds (DataEnemy) and the wave
// milestone rewards (DataWaveReward). Zone numbers are zone index + 1.
//
// Counts and amounts have ceilings (the k... constants below, checked when the tables load): far above
// anything the game's balance needs, low enough that a typo cannot run the game out of memory or
// overflow the sums that use them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

// One wave row.
struct DataWaveElement {
  int enemyNub = 0;        // enemies in the wave, the boss included: 1 to kMaxWaveEnemies
  float WaveIncrease = 1;  // multiplier of every enemy's health, attack and shot damage
  int waveTime = 0;        // seconds over which the spawns are spread: 0 to kMaxWaveSeconds
  // Candidate enemy indices (into the zone's DataEnemy list) for the wave's first, middle and last
  // part. firstEnemy is never empty; middleEnemy is not empty when lastEnemy is not; every index is
  // one of the zone's kinds.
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
  int indexSpine = 0;                   // which of the template's skeletons: 0 to kMaxSkeletonIndex
  std::string nameSpine;                // skin of that skeleton; also the enemy's identity text
  float speed = 0;                      // movement force: above 0, at most kMaxEnemySpeed
  float health = 0, attack = 0;         // before the wave multiplier; at least 0
  // Damage of one shot at the fortress, before the wave multiplier (which scales it as it scales
  // `attack`). Required, and above 0, for archers; other kinds do not shoot and may leave it out.
  float shotDamage = 0;
  int sliver = 0;                       // brains paid for the kill: 0 to kMaxKillReward
  int gold = 0;                         // gold offered for the kill: 0 to kMaxKillReward
  int crystal = 0;                      // 0 to kMaxKillReward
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
  // "a-b" with two whole numbers, a from 0 to kMaxWaveRewardGold and b from 0 to
  // kMaxWaveRewardChests, or nothing.
  static std::optional<WaveRewardCell> ParseCell(std::string_view cell);
};

// The number of zones with cards in the lobby, and of zone numbers the battle can play (the eight
// zones and the Christmas battle, zone index 8).
inline constexpr int kLobbyZoneCount = 8;
inline constexpr int kPlayableZoneCount = 9;
// Wave rows every playable zone needs, and enemy kinds every zone needs (the bosses are kinds 4, 5).
inline constexpr int kWaveRowCount = 50;
inline constexpr int kEnemyKindCount = 6;

// Ceilings. The generated tables stay far below them (at most 46 enemies over 47 s a wave, speeds
// below 1 unit/s, 57,500 gold for a boss).
inline constexpr int kMaxWaveEnemies = 1000;
inline constexpr int kMaxWaveSeconds = 3600;
inline constexpr int kMaxSkeletonIndex = 15;
inline constexpr float kMaxEnemySpeed = 100;  // world units per second; the field is 10 units tall
inline constexpr int kMaxKillReward = 100'000'000;
// A wave-reward cell pays at most this much gold, and this many chests.
inline constexpr int kMaxWaveRewardGold = 1'000'000'000;
inline constexpr int kMaxWaveRewardChests = 100;

}  // namespace idlefort
