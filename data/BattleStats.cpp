/*
 * Combines level curves, equipment, lab values and tower bonuses into the numbers a battle uses
 * and the values its upgrade rows show. Values and LabValues first turn levels into stat values,
 * and a BattleStats built over those maps then derives each result on request without changing
 * them. Most results multiply percentage factors, while a few counts add the raw equipment total.
 * Effects that depend on an unlocked row ask Available first and fall back to 0.
 */
#include "data/BattleStats.h"

#include <cmath>

#include "core/KSHelper.h"
#include "data/PermanentStats.h"

namespace idlefort {

using GS = GameStats;
using SL = StatsLab;

int PanelCounts::Of(ETable panel) const {
  switch (panel) {
    case ETable::Attack_Panel: return attack;
    case ETable::Hp_Panel: return hp;
    case ETable::Gold_Panel: return gold;
    case ETable::Sp_Panel: return sp;
  }
  // Reached only by a value outside the four panels; it counts as nothing unlocked.
  return 0;
}

EnumMap<GameStats, float> BattleStats::Values(const DataBase& table, const EnumMap<GameStats, int>& levels) {
  EnumMap<GameStats, float> out{};
  // Walks the enum rather than the table, so a stat without a row keeps the 0 it was initialised
  // with.
  for (GameStats s : EnumValues<GameStats>()) {
    if (const DataElement* row = table.Data.Find(s)) {
      out[s] = KSHelper::AlgorithmGetStats(levels[s], row->startOutput, row->initialOutput, row->levelOutput);
    }
  }
  return out;
}

EnumMap<StatsLab, float> BattleStats::LabValues(const DataLab& table, const EnumMap<StatsLab, int>& levels) {
  EnumMap<StatsLab, float> out{};
  for (StatsLab s : EnumValues<StatsLab>()) {
    if (const DataElementLab* row = table.Data.Find(s)) {
      out[s] = KSHelper::AlgorithmGetStats(levels[s], row->startOutput, row->initialOutput, row->levelOutput);
    }
  }
  return out;
}

bool BattleStats::Available(GameStats s) const {
  const DataElement* row = table_ ? table_->Data.Find(s) : nullptr;
  return row && RowShown(*row, panels_);
}

float BattleStats::Attack() const {
  // The bonuses multiply each other instead of being summed: a scaled attack of 50 with 20 from
  // the lab and 10 from the tower gives 50 × 1.2 × 1.1 = 66.
  return Scaled(GS::Attack) * (1 + Lab(SL::ATK_DMG) / 100) * (1 + tower_.attack / 100);
}

float BattleStats::AttackSpeed() const {
  return Scaled(GS::Attack_Speed) * (1 + Lab(SL::ATK_Speed_Added) / 100) * (1 + tower_.speed / 100);
}

float BattleStats::FireRate() const {
  const float speed = AttackSpeed();
  // A speed of 2 gives 0.5 seconds; zero or less takes the constant, which avoids dividing by
  // zero.
  return speed > 0 ? 1 / speed : kNeverSeconds;
}

float BattleStats::Range(float visibleWidth) const {
  // The lab adds percentage points before the equipment multiplier applies: stat 30, lab 5,
  // equipment 20 and a width of 10 give 1.2 × 35 × 10 / 100 = 4.2.
  return G(GS::Attack_Range) * (Stat(GS::Attack_Range) + Lab(SL::ATK_Range_Added)) * visibleWidth / 100;
}

float BattleStats::CriticalFactor() const {
  // The stat is a percentage, hence the last division: 150 with a lab value of 10 and no equipment
  // gives a multiplier of 1.65.
  return Scaled(GS::Critical_Shot_Damage) * (1 + Lab(SL::Critical_DMG) / 100) / 100;
}

int BattleStats::MultiShotTargets() const {
  // The sum is cut once, so fractions can add up to a target: 2.5 + 0.5 gives 3.
  return static_cast<int>(Stat(GS::Multi_Shot_Target_Number) + Raw(GS::Multi_Shot_Target_Number));
}

int BattleStats::BounceTargets() const {
  return static_cast<int>(Stat(GS::Bounce_shot_target_number) + Raw(GS::Bounce_shot_target_number));
}

float BattleStats::Health() const {
  return Scaled(GS::Health) * (1 + Lab(SL::Health) / 100) * (1 + tower_.health / 100);
}

float BattleStats::RegenerationRate() const {
  return Scaled(GS::Regeneration) * (1 + Lab(SL::Health_Regen) / 100);
}

float BattleStats::ShieldPoints() const { return Available(GS::Shield_Hp) ? Scaled(GS::Shield_Hp) : 0; }

int BattleStats::GoldEachWave() const {
  return Available(GS::Gold_Bonus_each_wave) ? static_cast<int>(Scaled(GS::Gold_Bonus_each_wave)) : 0;
}

int BattleStats::GoldEach100Kills() const {
  if (!Available(GS::Gold_Bonus_each_100_kills)) return 0;
  // Rounded up, unlike the other two gold bonuses, which drop the fraction: 10.2 becomes 11 here
  // and 10 there.
  return static_cast<int>(
      std::ceil(Scaled(GS::Gold_Bonus_each_100_kills) * (1 + Lab(SL::Coin_Bonus_per_100_coins) / 100)));
}

int BattleStats::GoldAfterBoss() const {
  return Available(GS::Gold_Bonus_after_Boss_Killed) ? static_cast<int>(Scaled(GS::Gold_Bonus_after_Boss_Killed)) : 0;
}

float BattleStats::Discount() const { return Available(GS::Discount) ? Scaled(GS::Discount) : 0; }

float BattleStats::SatelliteCount() const {
  // Only the equipment part is floored, and the stat keeps its fraction: 1.5 with 0.5 from
  // equipment stays 1.5.
  return Stat(GS::Number_of_satellites) + std::floor(Raw(GS::Number_of_satellites));
}

float BattleStats::SatelliteStun() const {
  return Stat(GS::Time_stun_due_to_satellite) + std::floor(Raw(GS::Time_stun_due_to_satellite));
}

// These pairs name the same lab stats that the battle formulas above use, so a change to one side
// has to be made on the other.
std::optional<StatsLab> BattleStats::LabOf(GameStats s) {
  switch (s) {
    case GS::Attack: return SL::ATK_DMG;
    case GS::Attack_Range: return SL::ATK_Range_Added;
    case GS::Attack_Speed: return SL::ATK_Speed_Added;
    case GS::Critical_Shot_Damage: return SL::Critical_DMG;
    case GS::Health: return SL::Health;
    case GS::Regeneration: return SL::Health_Regen;
    default: return std::nullopt;
  }
}

bool BattleStats::EquipmentAdds(GameStats s) {
  return s == GS::Multi_Shot_Target_Number || s == GS::Bounce_shot_target_number ||
         s == GS::Number_of_satellites || s == GS::Time_stun_due_to_satellite;
}

// A curve value of 40 for Attack with equipment 25, tower 10 and lab 20 goes 40 → 50 → 55 → 66.
float BattleStats::RowValue(const DataElement& row, int level, float equipment, float towerBonus, float lab) {
  float v = KSHelper::AlgorithmGetStats(level, row.startOutput, row.initialOutput, row.levelOutput);
  v = EquipmentAdds(row.type) ? v + equipment : v * (equipment + 100) / 100;
  v *= 1 + towerBonus / 100;
  v = row.type == GS::Attack_Range ? v + lab : v * (1 + lab / 100);
  // Two decimals, ties to even (the rounding mode is never changed from the default).
  return std::nearbyint(v * 100) / 100;
}

float BattleStats::RowTowerBonus(GameStats s) const {
  switch (s) {
    case GS::Attack: return tower_.attack;
    case GS::Attack_Speed: return tower_.speed;
    case GS::Health: return tower_.health;
    default: return 0;
  }
}

float BattleStats::RowValue(GameStats s, int level, bool battleRow) const {
  const DataElement* row = table_ ? table_->Data.Find(s) : nullptr;
  if (!row) return 0;
  const std::optional<StatsLab> lab = LabOf(s);
  // A missing lab stat or a lobby row passes 0, which turns that factor into 1.
  return RowValue(*row, level, Raw(s), battleRow ? RowTowerBonus(s) : 0, lab ? Lab(*lab) : 0);
}

}  // namespace idlefort
