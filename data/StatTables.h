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
};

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
  int gold = 0;             // gold price
};

// Per panel, entry k is the offer made while the panel's unlock count is k; the panel is fully
// unlocked when the count reaches the list's length.
struct DataUnlock {
  OrderedMap<ETable, std::vector<DataUnlockElement>> Data;
};

}  // namespace idlefort
