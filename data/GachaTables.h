#pragma once
// Designer tables of the equipment: items (DataEquiment), their secondary-stat pools
// (InteractiveData) and roll ranges (DataSubStatus), chest levels (DataGacha) and the character
// levels (CharacterLevels). Lists "by rarity" have one entry per EGacha member (kRarityCount).
#include <vector>

#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

struct ElementEquipment {
  EEquipment type = EEquipment::Helmet;          // the slot
  GameStats baseEquipment = GameStats::Attack;   // the item's main stat
  std::vector<float> min, max;                   // by rarity: the main stat is rolled in [min, max]
};

// Index = equipment item index = the slot ("PlayerGacha" + index); at least kEquipmentSlotCount.
struct DataEquiment {
  std::vector<ElementEquipment> Data;
};

struct InteractiveElement {
  EEquipment type = EEquipment::Helmet;
  std::vector<GameStats> listStats;  // pool of secondary stats (at least 5 distinct)
};

// Same index as DataEquiment.
struct InteractiveData {
  std::vector<InteractiveElement> Data;
};

struct ElementSubStatus {
  int percent = 0;              // not read by the game
  std::vector<float> min, max;  // by rarity: roll range of the secondary stat
};

// Every stat that any InteractiveElement::listStats names has a row.
struct DataSubStatus {
  OrderedMap<GameStats, ElementSubStatus> Data;
};

struct GachaElement {
  std::vector<float> percentage;  // by rarity: weight of each rarity (probability = weight / sum)
  int cooldown = 0;               // minutes of the upgrade to the next level: 0 to kMaxChestCooldown
  int price = 0;                  // crystals per instalment of that upgrade: 0 to kMaxCrystalPrice
};
inline constexpr int kMaxChestCooldown = 525'600;  // a year of minutes; seconds of it still fit 32 bits
inline constexpr int kMaxCrystalPrice = 1'000'000'000;

// Index = chest level ("indexLevelChest"); the last row is the highest level.
struct DataGacha {
  std::vector<GachaElement> Data;
};

// Experience needed to pass each character level: level L + 1 costs Data[L - 1] (levels from 1); each
// from 1 to kMaxLevelExperience.
struct CharacterLevels {
  std::vector<int> Data;
};
inline constexpr int kMaxLevelExperience = 1'000'000'000;

}  // namespace idlefort
