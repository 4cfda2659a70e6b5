#pragma once
// The designer table of the eleven towers (DataTower).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

struct DataTowerElement {
  std::string nameTower, decriptionTower, nameSkin, deccriptionSkin;  // translation keys
  // Sprite asset names: `black` while locked, lv1-lv3 by star tier, the skin icon; the review
  // sprites are not read by the game.
  std::string black, reviewLv1, reviewLv2, reviewLv3, lv1, lv2, lv3, iconSkin;
  std::string price;   // a whole number: the crystal price; any other text: not sold for crystals
  int sumStar = 0;     // stars the tower can reach: 0 to 3
  // Levels per star step, 1 to kMaxTowerRangeLevel; the tower levels while its level < 3 * rangeLevel.
  int rangeLevel = 1;
};
inline constexpr int kMaxTowerRangeLevel = 100;
inline constexpr int kMaxStonePrice = 1'000'000'000;

// The attack, attack-speed and health bonus of one tower level, in percent.
struct TowerStats {
  int attack = 0, speed = 0, health = 0;
};

struct DataTower {
  OrderedMap<ETower, DataTowerElement> Data;
  // Stones needed to go from level L (the index) to L + 1 (0 to kMaxStonePrice): at least
  // 3 * rangeLevel entries.
  OrderedMap<ETower, std::vector<int>> DataLevel;
  // "attack-speed-health" per level (index = level): at least 3 * rangeLevel + 1 entries.
  OrderedMap<ETower, std::vector<std::string>> DataStatsTower;
  OrderedMap<std::string, std::string> DataSprite;  // not read by the game

  // Three whole numbers of at least 0 joined by "-", or nothing.
  static std::optional<TowerStats> ParseStats(std::string_view text);
  // The tower's crystal price when `price` is a whole number.
  static std::optional<int> CrystalPrice(const DataTowerElement& tower);
};

}  // namespace idlefort
