/*
 * Answers what a tower can do next and carries out its purchases, combining the designer table,
 * the tower's saved record and the profile's stones, crystals and unlock flags. Each purchase runs
 * its refusals first and changes nothing until they have passed, then takes the payment, then
 * stores the gain. No progress is cached here, so a call works from what the profile and records
 * hold at that moment.
 */
#include "data/TowerRules.h"

#include <algorithm>

#include "core/Const.h"
#include "core/EnumNames.h"
#include "core/KSConst.h"
#include "data/GameProfile.h"
#include "data/TowerData.h"

namespace idlefort {

bool TowerRules::IsUnlocked(ETower tower) const {
  return tower == ETower::TOWER1 || profile_.GetIntToName(ToName(tower)) == 1;
}

TowerModel TowerRules::Model(ETower tower) const { return records_.GetModel(tower); }

int TowerRules::MaxLevel(ETower tower) const {
  const DataTowerElement* row = Row(tower);
  return row ? 3 * row->rangeLevel : 0;
}

std::optional<int> TowerRules::LevelPrice(ETower tower, int level) const {
  const auto* prices = table_.DataLevel.Find(tower);
  // With a rangeLevel of 5 the top is 15, so levels 0 to 14 can have a price; a shorter price list
  // ends the upgrades earlier.
  if (!prices || level < 0 || level >= MaxLevel(tower) || level >= static_cast<int>(prices->size())) return std::nullopt;
  return (*prices)[static_cast<size_t>(level)];
}

StarStep TowerRules::NextStar(ETower tower, int star) const {
  if (tower == ETower::TOWER1 && star == 0) return {1, 0};
  const DataTowerElement* row = Row(tower);
  const int range = row ? row->rangeLevel : 1;
  // With a rangeLevel of 5, going from star 1 to star 2 needs level 10 and 300 crystals.
  return {range * (star + 1), kCrystalsPerStarStep * (star + 1)};
}

TowerStats TowerRules::StatsAt(ETower tower, int level) const {
  const auto* rows = table_.DataStatsTower.Find(tower);
  if (!rows || rows->empty()) return {};
  // An empty list has to be turned away first, since the upper bound here would be -1, below the
  // lower one.
  const size_t i = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows->size()) - 1));
  return DataTower::ParseStats((*rows)[i]).value_or(TowerStats{});
}

std::string TowerRules::NewSkinAt(ETower tower, int star) {
  if (tower == ETower::TOWER1 || (star != 1 && star != 3)) return {};
  return std::string(KSConst::LIST_NAMESKIN_TOWER[static_cast<size_t>(tower)]) + (star == 1 ? "_lv2" : "_lv3");
}

TowerRules::Result TowerRules::LevelUp(ETower tower) {
  if (!IsUnlocked(tower)) return Result::NotTower;
  TowerModel model = Model(tower);
  const std::optional<int> price = LevelPrice(tower, model.indexLevelTower);
  if (!price) return Result::AtTop;
  const int stones = profile_.GetIntToName(Const::STONE);
  // Even a price of 0 is refused when no stones are left.
  if (stones < *price || stones <= 0) return Result::NotKey;
  profile_.SetIntToName(Const::STONE, stones - *price);
  // The model is a local copy, so the new level counts only once SaveModel has written it.
  model.indexLevelTower += 1;
  records_.SaveModel(model, tower);
  return Result::Done;
}

TowerRules::Result TowerRules::StarUp(ETower tower) {
  if (!IsUnlocked(tower)) return Result::NotTower;
  const DataTowerElement* row = Row(tower);
  TowerModel model = Model(tower);
  if (!row || model.star >= row->sumStar) return Result::AtTop;
  const StarStep step = NextStar(tower, model.star);
  // The second test refuses a step that no level can reach: a fourth star at rangeLevel 5 would
  // need 20 against a top of 15.
  if (model.indexLevelTower < step.level || step.level > MaxLevel(tower)) return Result::NotLvTower;
  if (profile_.GetCrystal() < step.crystals) return Result::NotCrystal;
  profile_.AddCrystal(-step.crystals);
  model.star += 1;
  records_.SaveModel(model, tower);
  return Result::Done;
}

TowerRules::Result TowerRules::BuyWithCrystals(ETower tower) {
  if (IsUnlocked(tower)) return Result::AlreadyOpen;
  const DataTowerElement* row = Row(tower);
  const std::optional<int> price = row ? DataTower::CrystalPrice(*row) : std::nullopt;
  if (!price) return Result::NotForSale;
  if (profile_.GetCrystal() < *price) return Result::NotCrystal;
  profile_.AddCrystal(-*price);
  Unlock(tower);
  return Result::Done;
}

void TowerRules::Unlock(ETower tower) {
  if (tower != ETower::TOWER1) profile_.SetIntToName(ToName(tower), 1);
}

TowerRules::Result TowerRules::Equip(ETower tower) {
  if (!IsUnlocked(tower)) return Result::NotTower;
  profile_.SetSelectTower(static_cast<int>(tower));
  return Result::Done;
}

ETower TowerRules::Equipped() const {
  // A saved number outside the enum is pulled to the nearer end, so -1 becomes 0.
  return static_cast<ETower>(std::clamp(profile_.GetSelectTower(), 0, EnumCount<ETower> - 1));
}

}  // namespace idlefort
