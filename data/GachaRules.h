#pragma once
// The rules of the gacha that the lobby's screens, the battle and the tests share: rolling a piece of
// equipment from the designer tables with the game's random source, comparing two pieces, the totals
// of the worn pieces per stat, the character level of an experience count, the unlock range of the
// equipment types and the filter of the automatic mode. Pure functions over tables and records.
#include <span>
#include <vector>

#include "core/Types.h"
#include "data/GachaTables.h"
#include "data/PlayerGacha.h"

namespace engine {
class Random;
}

namespace idlefort {

class PlayerGachaController;

// The filter of the automatic opening. Condition indexes point into KSConst::LIST_CONDITION1_1 ..
// LIST_CONDITION2_2; entry 0 asks for nothing.
struct ConditionModel {
  int rarity = 0;  // the lowest rarity worth keeping
  bool isCondition1 = true, isCondition2 = true;
  int condition1_1 = 0, condition1_2 = 0, condition2_1 = 0, condition2_2 = 0;
  bool isSpeed = true;  // an opening every 3 s instead of 5 s
};

namespace gacha {

inline constexpr int kSubStatMax = 5;        // sub-stats of a piece at Legendary and above
inline constexpr int kPicturesPerItem = 5;   // pictures of each equipment type
inline constexpr float kFlatBoundGap = 0.1f;  // sub-stat bounds closer than this give the lower bound

// v rounded to two decimals, halves to the even hundredth (0.125 -> 0.12, 0.375 -> 0.38).
float R2(float v);

// A rarity drawn from the weights of chest level `level` (clamped to the table); 0 when the walk
// ends without a pick (rounding) or the table is empty.
int RarityItem(const DataGacha& table, int level, engine::Random& random);

// An equipment index from [minIndex, maxIndex); minIndex when the range is empty.
int RollIndexItem(int minIndex, int maxIndex, engine::Random& random);

struct Tables {
  const DataEquiment& equipment;
  const InteractiveData& pools;
  const DataSubStatus& subStats;
};

// A new piece of type `indexItem` and rarity `rarity`: its base value, min(rarity, 5) distinct
// sub-stats from the type's pool and a picture. A type or rarity the tables lack gives a piece with
// value 0 for what is missing.
PlayerGacha RollPiece(const Tables& tables, int indexItem, int rarity, engine::Random& random);

// The comparison list of `offer` against `compared`: entry 0 is 1 when the offer's base value is
// greater; then one entry per sub-stat of the offer above 0, in stat order: 2 when the compared piece
// lacks it, 1 when the offer's is greater, else 0.
std::vector<int> CompareStats(const PlayerGacha& offer, const PlayerGacha& compared);

// The contribution of every stat summed over `pieces` (base value on its stat plus the sub-stats), in
// percentage points (a count for the four flat stats). Empty records add 0.
EnumMap<GameStats, float> EquipmentTotals(std::span<const PlayerGacha> pieces);
// The same over the eleven saved slots: what the lobby shows and the battle reads at its start.
EnumMap<GameStats, float> EquipmentTotals(const PlayerGachaController& saved);

// The character level of `experience` over CharacterLevels: level 1 plus every entry passed. Past the
// last entry the level stays one above the table and the bar shows full (`into` = `need` = the last
// entry); an entry of 0 or less also shows a full bar.
struct CharacterLevel {
  int level = 1;
  int into = 0;    // experience into the level
  int need = 0;    // experience the level needs (the entry), 0 with an empty table
  float fill = 0;  // into / need, 0 to 1
  bool atEnd = false;
};
CharacterLevel LevelOf(const CharacterLevels& table, int experience);

// Experience paid for selling a piece of `rarity`.
inline int SaleExperience(int rarity) { return rarity + 3; }

// The equipment types a chest may give, from the best wave of the first zone: the exclusive top of
// the range (`current` below wave 25).
int MaxIndexItem(int bestWave, int current);

// The automatic mode keeps `piece` for the player's decision (else sells it).
bool KeepsForDecision(const ConditionModel& filter, const PlayerGacha& piece);

}  // namespace gacha
}  // namespace idlefort
