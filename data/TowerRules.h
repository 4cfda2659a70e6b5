#pragma once
// The towers' rules shared by the towers screen and the battle: which towers are open, their levels
// bought with stones, stars bought with crystals, the skins stars show, the skill that opens at two
// stars, and the equipped tower ("SelectTower"). The records are TowerModel under TowerData's keys.
#include <optional>
#include <string>

#include "core/Types.h"
#include "data/TowerModel.h"
#include "data/TowerTables.h"

namespace idlefort {

class GameProfile;
class TowerData;

// What the next star needs.
struct StarStep {
  int level = 0;     // the tower level needed
  int crystals = 0;  // its price
};

class TowerRules {
public:
  static constexpr int kSkillStar = 2;              // the battle skill opens at this many stars
  static constexpr int kCrystalsPerStarStep = 150;  // the n-th star costs n times this

  TowerRules(GameProfile& profile, TowerData& records, const DataTower& table)
      : profile_(profile), records_(records), table_(table) {}

  // The first tower is always open; the others once the profile's flag under their name is 1.
  bool IsUnlocked(ETower tower) const;
  TowerModel Model(ETower tower) const;
  // The highest level: 3 x rangeLevel.
  int MaxLevel(ETower tower) const;
  // The stones the next level costs at `level`; none at the top or past the price list.
  std::optional<int> LevelPrice(ETower tower, int level) const;
  // The first tower's first star needs level 1 and no crystals; every other star n + 1 needs level
  // rangeLevel x (n + 1) and 150 x (n + 1) crystals.
  StarStep NextStar(ETower tower, int star) const;
  // The tower's attack, speed and health bonus text parts at `level` (the last row past the list).
  TowerStats StatsAt(ETower tower, int level) const;
  static bool SkillOpen(int star) { return star >= kSkillStar; }
  // The skin a star shows a new picture for: "<skin>_lv2" at 1 star, "<skin>_lv3" at 3 stars, for
  // every tower but the first; empty otherwise.
  static std::string NewSkinAt(ETower tower, int star);
  // The tower's picture tier at `star`: 1 at 0 stars, 3 at 3 stars, else 2.
  static int Tier(int star) { return star <= 0 ? 1 : (star >= 3 ? 3 : 2); }

  enum class Result { Done, NotKey, AtTop, NotLvTower, NotCrystal, NotTower, NotForSale, AlreadyOpen };
  // One level for its stone price: refused with NotKey when the stones are below the price, ignored
  // (AtTop) at the highest level.
  Result LevelUp(ETower tower);
  // One star: NotLvTower below the level it needs, NotCrystal when the crystals are short, AtTop at
  // the tower's last star.
  Result StarUp(ETower tower);
  // Unlocks a tower sold for crystals.
  Result BuyWithCrystals(ETower tower);
  // Opens a tower (a pack or an event grant).
  void Unlock(ETower tower);
  // Equips an open tower: NotTower for a locked one.
  Result Equip(ETower tower);
  ETower Equipped() const;

private:
  const DataTowerElement* Row(ETower tower) const { return table_.Data.Find(tower); }

  GameProfile& profile_;
  TowerData& records_;
  const DataTower& table_;
};

}  // namespace idlefort
