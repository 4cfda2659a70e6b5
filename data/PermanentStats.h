#pragma once
// The factory's permanent stat rows and panel unlocks, on the same numbers the battle starts from: the
// saved stat levels (PlayerController::playerInfo), the four unlock counts and the stat table. The
// lobby's rows and the battle's upgrade buttons both ask RowShown, so a row opens in both at once.
#include <optional>
#include <vector>

#include "core/Types.h"
#include "data/BattleStats.h"
#include "data/StatTables.h"

namespace idlefort {

class GameProfile;
class PlayerController;

// The four saved unlock counts ("indexAttack", "indexHp", "indexGold", "indexSp").
PanelCounts ReadPanelCounts(GameProfile& profile);
// A stat row is shown once its panel's unlock count reaches its openLimit.
bool RowShown(const DataElement& row, const PanelCounts& counts);

// What one lobby row shows at stat level `level`.
struct PermanentRow {
  float now = 0, next = 0;  // with equipment and lab, rounded to two decimals
  float price = 0;          // gold, after the lab's discount (not rounded)
  float fullPrice = 0;      // gold before the discount: the button's look compares this with the balance
  int shownPrice = 0;       // price rounded to a whole number, ties to even
  bool atMax = false;       // the value reached its cap

  // now and next with the row's unit: "%" for percent 1, "s" for any other non-zero percent.
  static std::string ValueText(float value, int percent);
};

class PermanentStats {
public:
  // `equipment` is the equipment total of the row's stat; `lab` the lab value that applies to it
  // (BattleStats::LabOf), `discount` the lab's Gold_Discount in percent.
  static PermanentRow Row(const DataElement& row, int level, float equipment, float lab, float discount);
  // A row's cap: limit > 0 a ceiling (value >= limit), limit < 0 a floor of |limit| (value <= |limit|).
  static bool AtMax(float limit, float value);

  enum class Result { Bought, NotGold, NoRow };
  // Buys one level of `stat` at `price` (PermanentRow::price): refused with NotGold when the price is
  // above the gold balance; otherwise the level + 1 and the record saved, and the whole part of the
  // price taken from the gold.
  static Result Buy(GameProfile& profile, PlayerController& player, const DataBase& table, GameStats stat, float price);

  enum class UnlockResult { Unlocked, NotGold, NoOffer };
  // The offer a panel makes now: entry `count` of its list, none when the list is used up.
  static const DataUnlockElement* Offer(const DataUnlock& unlocks, ETable panel, int count);
  // Buys the panel's current offer: its gold taken, the count + 1 and saved. The rows it opens are
  // OpenedAt(table, panel, new count).
  static UnlockResult Unlock(GameProfile& profile, const DataUnlock& unlocks, ETable panel);
  // The rows of `panel` whose openLimit is exactly `count`, in table order.
  static std::vector<GameStats> OpenedAt(const DataBase& table, ETable panel, int count);
};

}  // namespace idlefort
