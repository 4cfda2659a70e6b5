#pragma once
// The fortress's stat model: the 50 battle stat values and everything the battle derives from them,
// and the values the upgrade rows show. The battle controller, the battle's upgrade rows and the
// lobby's factory rows all take their numbers from here, so a formula exists once.
//
// Pure: no scene, no store, no random draw. The inputs are the stat table, the stat levels (saved plus
// bought in this battle), the lab values, the equipment totals, the panel unlock counts and the
// tower's level bonus; the caller owns them and keeps them as its own fields.
//
// Units: attack in health points per shot; attack speed in shots per second; the fire rate in seconds
// between volleys; health in points; regeneration in points per second; ranges in world units; chances,
// bonuses, discounts and the equipment totals in percent.
#include <optional>

#include "core/Types.h"
#include "data/StatTables.h"

namespace idlefort {

// The equipped tower's level bonus, in percent.
struct TowerBonus {
  float attack = 0, speed = 0, health = 0;
};

// The four panels' unlock counts (the profile's indexAttack, indexHp, indexGold, indexSp).
struct PanelCounts {
  int attack = 0, hp = 0, gold = 0, sp = 0;
  int Of(ETable panel) const;
};

// A read-only view over the caller's values: it keeps references, so build one where it is needed
// (it costs a few pointers) and never keep it past the fields it reads.
class BattleStats {
public:
  // The level curve of every stat row at that stat's level; 0 for a stat the table lacks.
  static EnumMap<GameStats, float> Values(const DataBase& table, const EnumMap<GameStats, int>& levels);
  // The level curve of every lab row at its lab level; 0 for a lab stat the table lacks.
  static EnumMap<StatsLab, float> LabValues(const DataLab& table, const EnumMap<StatsLab, int>& levels);

  // `table` may be null (no row is then available). `values` as Values() builds them.
  BattleStats(const DataBase* table, const EnumMap<GameStats, float>& values, const EnumMap<StatsLab, float>& lab,
              const EnumMap<GameStats, float>& equipment, PanelCounts panels, TowerBonus tower)
      : table_(table), values_(values), lab_(lab), equipment_(equipment), panels_(panels), tower_(tower) {}

  // --- the primitives
  float Stat(GameStats s) const { return values_[s]; }
  float Lab(StatsLab s) const { return lab_[s]; }
  // The equipment multiplier G(s) = (total + 100) / 100: 1 with no equipment.
  float G(GameStats s) const { return (equipment_[s] + 100) / 100; }
  // The raw equipment total, for the few uses that add it instead.
  float Raw(GameStats s) const { return equipment_[s]; }
  // Stat × G: every chance and most amounts.
  float Scaled(GameStats s) const { return Stat(s) * G(s); }
  // The row exists and its panel's unlock count reaches its openLimit; an effect without its row does
  // not happen.
  bool Available(GameStats s) const;
  const TowerBonus& Tower() const { return tower_; }

  // --- shots
  // Damage of a plain shot: G × Attack × (1 + ATK_DMG/100) × (1 + tower attack/100).
  float Attack() const;
  // Shots per second: G × Attack_Speed × (1 + ATK_Speed_Added/100) × (1 + tower speed/100).
  float AttackSpeed() const;
  // Seconds between volleys, 1 / AttackSpeed(); kNeverSeconds when the fortress has no attack speed.
  float FireRate() const;
  static constexpr float kNeverSeconds = 1e9f;
  // The firing radius: G × (Attack_Range + ATK_Range_Added) percent of the visible width.
  float Range(float visibleWidth) const;
  // A critical hit's multiplier: G × Critical_Shot_Damage × (1 + Critical_DMG/100) / 100.
  float CriticalFactor() const;
  // Multiplier of a far shot, a double shot, a bouncing shot: G × (stat + 100) / 100.
  float RangeBonusFactor() const { return BonusFactor(GameStats::Range_Damage_Bonus); }
  float DoubleShotFactor() const { return BonusFactor(GameStats::Double_Shot_Damage_Percent); }
  float BounceFactor() const { return BonusFactor(GameStats::Bounce_shot_DMG); }
  // Targets of a multi-shot volley and of a bouncing shot: whole part of stat + raw equipment.
  int MultiShotTargets() const;
  int BounceTargets() const;

  // --- the fortress
  // Maximum health: G × Health × (1 + lab Health/100) × (1 + tower health/100).
  float Health() const;
  // Health points per second: G × Regeneration × (1 + Health_Regen/100).
  float RegenerationRate() const;
  // The shield's points, 0 without the Shield_Hp row.
  float ShieldPoints() const;

  // --- gold and prices
  // Gold per cleared wave, on every 100th kill, per cleared boss wave; 0 without the row.
  int GoldEachWave() const;
  int GoldEach100Kills() const;
  int GoldAfterBoss() const;
  // Percent off in-battle prices; 0 without the Discount row.
  float Discount() const;

  // --- passive weapons
  // Satellites: count and stun add the whole part of the raw equipment total.
  float SatelliteCount() const;
  float SatelliteStun() const;

  // --- upgrade rows
  // The lab stat that changes a stat's row (ATK_DMG for Attack, ...), if any.
  static std::optional<StatsLab> LabOf(GameStats s);
  // The four count stats to which equipment adds its total instead of a percentage.
  static bool EquipmentAdds(GameStats s);
  // The value a row shows at `level`: the level curve; the equipment total (added or as a
  // percentage); the tower bonus in percent (the battle's rows: attack, speed or health bonus, else 0;
  // the lobby's rows pass 0); the lab value (added to Attack_Range, a percentage for the rest); rounded
  // to two decimals with ties to even.
  static float RowValue(const DataElement& row, int level, float equipment, float towerBonus, float lab);
  // The tower's bonus a battle row shows: attack for Attack, speed for Attack_Speed, health for Health.
  float RowTowerBonus(GameStats s) const;
  // RowValue with this view's equipment, lab and (for a battle row) tower bonus. 0 for a stat the
  // table lacks.
  float RowValue(GameStats s, int level, bool battleRow) const;

private:
  float BonusFactor(GameStats s) const { return G(s) * (Stat(s) + 100) / 100; }

  const DataBase* table_;
  const EnumMap<GameStats, float>& values_;
  const EnumMap<StatsLab, float>& lab_;
  const EnumMap<GameStats, float>& equipment_;
  PanelCounts panels_;
  TowerBonus tower_;
};

}  // namespace idlefort
