#pragma once
// Designer tables of the stat curves: the battle stats (DataBase), the lab stats (DataLab) and the
// panel unlock offers (DataUnlock). Read-only after loading; see DataSystem.
#include <string>
#include <vector>

#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

// One battle stat. Values, prices and times follow the level curve KSHelper::AlgorithmGetStats(level,
// start, initial, step).
struct DataElement {
  GameStats type = GameStats::Attack;  // equal to the row's key
  int openLimit = 0;  // the row exists once its panel's unlock count is at least this; 0 = always
  float limit = 0;    // display cap: > 0 a ceiling, < 0 a floor, 0 none
  ETable table = ETable::Attack_Panel;
  float startOutput = 0, initialOutput = 0, levelOutput = 0;  // stat value over the stat level
  float startCoin = 0, initialCoin = 0, levelCoin = 0;        // lobby price in gold over the level
  float startGold = 0, initialGold = 0, levelGold = 0;        // battle price in brains over levels bought
  std::string name;  // translation key
  int percent = 0;   // unit after the value: 0 none, 1 "%", other "s"
};

// Every GameStats member has a row; the asset's order is the order of the upgrade screens.
struct DataBase {
  OrderedMap<GameStats, DataElement> Data;

  // The stats whose value the battle uses as a number of objects or targets (satellites, bombs, traps,
  // multi-shot and bounce targets). Their rows need a display cap (`limit`) above 0 and at most
  // kMaxStatCount, and a starting value no higher, so that the buy controls stop before the battle
  // would spawn more than it can hold.
  static constexpr bool IsCount(GameStats stat) {
    using enum GameStats;
    return stat == Number_of_satellites || stat == Number_of_Bomb || stat == Number_Posion_Bomb ||
           stat == Number_Trap || stat == Number_Frozen_Bomb || stat == Multi_Shot_Target_Number ||
           stat == Bounce_shot_target_number;
  }
};
inline constexpr float kMaxStatCount = 100;

// One lab stat.
struct DataElementLab {
  StatsLab type = StatsLab::Game_Speed;  // equal to the row's key
  float limit = 0;                       // display cap, as DataElement::limit
  ELab table = ELab::General;            // the lab tab
  float startOutput = 0, initialOutput = 0, levelOutput = 0;  // lab value over the lab level
  float startCoin = 0, initialCoin = 0, levelCoin = 0;        // research price in poison
  float startTime = 0, initialTime = 0, levelTime = 0;        // research duration in minutes
  std::string name;
  int percent = 0;
};

// Every StatsLab member has a row.
struct DataLab {
  OrderedMap<StatsLab, DataElementLab> Data;
};

struct DataUnlockElement {
  std::string name, title;  // translation keys of the unlock card
  int gold = 0;             // gold price: 0 to kMaxUnlockGold
};

// Per panel, entry k is the offer made while the panel's unlock count is k; the panel is fully
// unlocked when the count reaches the list's length.
struct DataUnlock {
  OrderedMap<ETable, std::vector<DataUnlockElement>> Data;
};
inline constexpr int kMaxUnlockGold = 1'000'000'000;

}  // namespace idlefort
