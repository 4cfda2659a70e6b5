/*
 * Rolls pieces of equipment from weighted tables, then compares, totals and filters them.
 * RarityItem and RollIndexItem each yield a number that RollPiece accepts as its rarity or type.
 * Nothing is kept between calls except the state of the random source passed in, so adding,
 * dropping or reordering a draw changes every result that follows from the same starting state.
 */
#include "data/GachaRules.h"

#include <algorithm>
#include <cmath>

#include "core/KSConst.h"
#include "data/PlayerGachaController.h"
#include "engine/core/Random.h"

namespace idlefort::gacha {

// Widening to double matters near a half: 2.675f is really 2.67499995, which gives 267.499995 and
// then 2.67, while a float product would round to 267.5 and end as 2.68.
float R2(float v) {
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);
}

int RarityItem(const DataGacha& table, int level, engine::Random& random) {
  if (table.Data.empty()) return 0;
  const auto& w = table.Data[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(table.Data.size()) - 1))]
                      .percentage;
  float sum = 0;
  for (float x : w) sum += x;
  // With weights 70, 25 and 5, a draw of 80 leaves 10 after the first weight and -15 after the
  // second, so the pick is 1.
  float x = random.Range(0.0f, sum);
  for (int i = 0; i < static_cast<int>(w.size()) && i < kRarityCount; ++i) {
    x -= w[static_cast<size_t>(i)];
    if (x <= 0) return i;
  }
  return 0;
}

int RollIndexItem(int minIndex, int maxIndex, engine::Random& random) {
  if (maxIndex <= minIndex) return minIndex;
  return random.Range(minIndex, maxIndex);
}

namespace {

float At(const std::vector<float>& list, int r) {
  return r >= 0 && r < static_cast<int>(list.size()) ? list[static_cast<size_t>(r)] : 0.0f;
}

}  // namespace

PlayerGacha RollPiece(const Tables& tables, int indexItem, int rarity, engine::Random& random) {
  PlayerGacha p;
  const int r = std::clamp(rarity, 0, kRarityCount - 1);
  if (indexItem >= 0 && indexItem < static_cast<int>(tables.equipment.Data.size())) {
    const ElementEquipment& e = tables.equipment.Data[static_cast<size_t>(indexItem)];
    p.baseStats = e.baseEquipment;
    p.statsBase = R2(random.Range(At(e.min, r), At(e.max, r)));
  }
  if (indexItem >= 0 && indexItem < static_cast<int>(tables.pools.Data.size())) {
    const std::vector<GameStats>& pool = tables.pools.Data[static_cast<size_t>(indexItem)].listStats;
    std::vector<GameStats> distinct;
    for (GameStats s : pool)
      if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
    // Capped by the distinct stats, not by the pool size: a pool {A, A, B} at r = 5 gives n = 2,
    // and a larger n would keep the loop below from ending.
    const int n = std::min({r, kSubStatMax, static_cast<int>(distinct.size())});
    std::vector<GameStats> drawn;
    while (static_cast<int>(drawn.size()) < n) {
      // Drawn from the pool with its repeats, so a stat listed twice is twice as likely on each
      // draw.
      const GameStats s = pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
      if (std::find(drawn.begin(), drawn.end(), s) == drawn.end()) drawn.push_back(s);
    }
    for (GameStats s : drawn) {
      const ElementSubStatus* range = tables.subStats.Data.Find(s);
      const float lo = range ? At(range->min, r) : 0.0f, hi = range ? At(range->max, r) : 0.0f;
      // Bounds of 1 and 1.05 give 1, unrounded and without using the random source.
      p.statsItem[s] = hi - lo < kFlatBoundGap ? lo : R2(random.Range(lo, hi));
    }
  }
  p.indexSpriteItem = random.Range(0, kPicturesPerItem);
  p.isGacha = true;
  p.indexItem = indexItem;
  p.indexRarity = r;
  return p;
}

// Entries after the first carry no stat name, so a caller must walk the offer's stats above 0 in
// the same enum order to match them.
std::vector<int> CompareStats(const PlayerGacha& offer, const PlayerGacha& compared) {
  std::vector<int> list{offer.statsBase > compared.statsBase ? 1 : 0};
  for (GameStats s : EnumValues<GameStats>()) {
    const float v = offer.statsItem[s];
    if (!(v > 0)) continue;
    const float old = compared.statsItem[s];
    list.push_back(old == 0 ? 2 : (v > old ? 1 : 0));
  }
  return list;
}

EnumMap<GameStats, float> EquipmentTotals(std::span<const PlayerGacha> pieces) {
  EnumMap<GameStats, float> sum{};
  for (const PlayerGacha& g : pieces)
    for (GameStats x : EnumValues<GameStats>()) sum[x] += (g.baseStats == x ? g.statsBase : 0) + g.statsItem[x];
  return sum;
}

EnumMap<GameStats, float> EquipmentTotals(const PlayerGachaController& saved) {
  std::vector<PlayerGacha> pieces;
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) pieces.push_back(saved.GetPlayerGacha(slot));
  return EquipmentTotals(pieces);
}

// With entries 10, 20, 30 and experience 25, the first 10 is paid and the 15 left is below 20:
// level 2, `into` 15, `need` 20, `fill` 0.75.
CharacterLevel LevelOf(const CharacterLevels& table, int experience) {
  CharacterLevel out;
  int e = std::max(experience, 0);
  for (int c : table.Data) {
    if (e < c) break;
    e -= c;
    ++out.level;
  }
  const int entries = static_cast<int>(table.Data.size());
  // Has to come before the lookup below, whose index lies past the end once every entry is paid.
  if (out.level - 1 >= entries) {
    out.atEnd = true;
    out.need = entries > 0 ? table.Data.back() : 0;
    out.into = out.need;
    out.fill = 1;
    return out;
  }
  out.into = e;
  out.need = table.Data[static_cast<size_t>(out.level - 1)];
  out.fill = out.need > 0 ? std::clamp(static_cast<float>(e) / static_cast<float>(out.need), 0.0f, 1.0f) : 1.0f;
  return out;
}

int MaxIndexItem(int bestWave, int current) {
  // Tested from the top down so that the highest milestone reached wins: wave 47 gives 8.
  if (bestWave >= 50) return 11;
  if (bestWave >= 45) return 8;
  if (bestWave >= 40) return 6;
  if (bestWave >= 30) return 4;
  if (bestWave >= 25) return 2;
  return current;
}

namespace {

// The named stat of a condition list entry holds on `piece` (entry 0 always holds).
template <size_t N>
bool Holds(const std::array<std::string_view, N>& list, int entry, const PlayerGacha& piece) {
  // An index past the list also asks for nothing, but a name that is no known stat fails the
  // condition.
  if (entry <= 0 || entry >= static_cast<int>(N)) return true;
  const auto stat = FromName<GameStats>(list[static_cast<size_t>(entry)]);
  return stat && piece.statsItem[*stat] > 0;
}

}  // namespace

// One enabled condition is enough, and within it both entries must hold. An enabled condition left
// at 0 and 0 passes every piece of sufficient rarity, whatever the other one asks; with both
// disabled nothing is kept.
bool KeepsForDecision(const ConditionModel& f, const PlayerGacha& piece) {
  if (piece.indexRarity < f.rarity) return false;
  const bool one = f.isCondition1 && Holds(KSConst::LIST_CONDITION1_1, f.condition1_1, piece) &&
                   Holds(KSConst::LIST_CONDITION1_2, f.condition1_2, piece);
  const bool two = f.isCondition2 && Holds(KSConst::LIST_CONDITION2_1, f.condition2_1, piece) &&
                   Holds(KSConst::LIST_CONDITION2_2, f.condition2_2, piece);
  return one || two;
}

}  // namespace idlefort::gacha
