/*
 * Prices and sells permanent stat levels and opens further rows of a panel. Row works out what a
 * level gives and costs, and Buy takes the price and raises the saved level. Unlock sells a
 * panel's next offer and raises its count, which RowShown compares with a row's openLimit.
 */
#include "data/PermanentStats.h"

#include <algorithm>
#include <cmath>

#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"

namespace idlefort {

PanelCounts ReadPanelCounts(GameProfile& profile) {
  return {profile.GetIndexAttack(), profile.GetIndexHp(), profile.GetIndexGold(), profile.GetIndexSp()};
}

bool RowShown(const DataElement& row, const PanelCounts& counts) { return counts.Of(row.table) >= row.openLimit; }

std::string PermanentRow::ValueText(float value, int percent) {
  std::string s = KSHelper::FloatToString(value);
  if (percent == 1) s += "%";
  else if (percent != 0) s += "s";
  return s;
}

// The floor uses the size of a negative limit: with -0.5, a value of 0.5 or less is at its cap. A
// limit of 0 means no cap.
bool PermanentStats::AtMax(float limit, float value) {
  return (limit > 0 && value >= limit) || (limit < 0 && value <= std::fabs(limit));
}

PermanentRow PermanentStats::Row(const DataElement& row, int level, float equipment, float lab, float discount) {
  PermanentRow r;
  r.now = BattleStats::RowValue(row, level, equipment, 0, lab);
  r.next = BattleStats::RowValue(row, level + 1, equipment, 0, lab);
  r.fullPrice = KSHelper::AlgorithmGetStats(level, row.startCoin, row.initialCoin, row.levelCoin);
  r.price = r.fullPrice * (100 - discount) / 100;
  // A price of 3.7 shows as 4 while Buy takes 3, though Buy still refuses a balance of 3.
  r.shownPrice = static_cast<int>(std::nearbyint(r.price));  // the default rounding mode: ties to even
  r.atMax = AtMax(row.limit, r.now);
  return r;
}

PermanentStats::Result PermanentStats::Buy(GameProfile& profile, PlayerController& player, const DataBase& table,
                                           GameStats stat, float price) {
  if (!table.Data.Find(stat)) return Result::NoRow;
  // The negated test also refuses a price that is not a number, which a plain > would let through.
  if (!(price <= static_cast<float>(profile.GetGold()))) return Result::NotGold;
  player.GetPlayer();
  int& level = player.playerInfo.player[stat];
  level = std::min(level + 1, kMaxStoredLevel);
  profile.AddGold(-static_cast<int>(price));
  player.SavePlayer();
  return Result::Bought;
}

const DataUnlockElement* PermanentStats::Offer(const DataUnlock& unlocks, ETable panel, int count) {
  const auto* list = unlocks.Data.Find(panel);
  if (!list || count < 0 || count >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(count)];
}

PermanentStats::UnlockResult PermanentStats::Unlock(GameProfile& profile, const DataUnlock& unlocks, ETable panel) {
  // Reading the counts also refreshes the cached fields, and the setters below store the cached
  // value plus one, so this must come first.
  const DataUnlockElement* offer = Offer(unlocks, panel, ReadPanelCounts(profile).Of(panel));
  if (!offer) return UnlockResult::NoOffer;
  if (offer->gold > profile.GetGold()) return UnlockResult::NotGold;
  profile.AddGold(-offer->gold);
  switch (panel) {
    case ETable::Attack_Panel: profile.SetIndexAttack(); break;
    case ETable::Hp_Panel: profile.SetIndexHp(); break;
    case ETable::Gold_Panel: profile.SetIndexGold(); break;
    case ETable::Sp_Panel: profile.SetIndexSp(); break;
  }
  return UnlockResult::Unlocked;
}

// An exact match picks just the rows a new count opens: at count 3, rows with openLimit 2 were
// already shown.
std::vector<GameStats> PermanentStats::OpenedAt(const DataBase& table, ETable panel, int count) {
  std::vector<GameStats> out;
  for (const auto& [stat, row] : table.Data)
    if (row.table == panel && row.openLimit == count) out.push_back(stat);
  return out;
}

}  // namespace idlefort
