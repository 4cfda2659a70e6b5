#pragma once
// The item worn in one equipment slot. Stored as JSON under "PlayerGacha" + the slot (0-10):
//   {"indexRarity":0,"isGacha":false,"indexItem":0,"indexSpriteItem":0,"nameItem":"","baseStats":0,
//    "statsBase":0.0,"statsItem":{"Attack":0.0, ... ,"Time_Frozen_Bomb":0.0}}
// baseStats is written as its number; statsItem holds every stat in member order. See JsonRecord
// (core/KSHelper.h). Not usable (reported, and the member keeps its new-record value): a rarity outside
// 0-8, an item outside the slots 0-10, a picture outside 0-4, a base stat that is not a GameStats member,
// an unknown stat name, or a percentage outside 0 .. kMaxEquipmentPercent.
#include <string>
#include <string_view>

#include "core/Types.h"

namespace idlefort {

// The ceiling of one stored equipment percentage, far above any roll of the tables: the battle
// multiplies by (total + 100) / 100, and a damaged item must not bring an overflowing factor.
inline constexpr float kMaxEquipmentPercent = 10'000;

struct PlayerGacha {
  int indexRarity = 0;      // an EGacha number
  bool isGacha = false;     // the slot holds an item
  int indexItem = 0;        // the item index (equal to the slot)
  int indexSpriteItem = 0;  // which of the slot's five pictures
  std::string nameItem;     // never filled
  GameStats baseStats = GameStats::Attack;  // the item's main stat
  float statsBase = 0;                      // its value in percent (two decimals)
  EnumMap<GameStats, float> statsItem;      // secondary stats in percent, 0 for those it lacks

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const PlayerGacha&) const = default;
};

}  // namespace idlefort
