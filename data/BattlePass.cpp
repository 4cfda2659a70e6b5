/*
 * Turns the stored points, pass flags and claim flags into levels, open rows and payments. Nothing
 * is cached: each question reads the store again, and the level is recomputed from the points.
 * Both claim calls run through one routine that first checks the season, then the row, the track
 * and the claim flag, and only then pays the profile. Writes that belong together go through the
 * store's Together, and a new season deletes the keys that the other methods read.
 */
#include "data/BattlePass.h"

#include <algorithm>
#include <string>

#include "core/Const.h"
#include "data/GameProfile.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

namespace {
// The row index is appended without a separator: row 3 of the free track is "BattlePassFree3".
std::string RowKey(const char* prefix, int row) { return std::string(prefix) + std::to_string(row); }
}  // namespace

// With 25 points over 10, 10, 20, the first two entries leave 15 and then 5, and the third does
// not fit: level 2, slider 5 of 20. With 40 points all three are taken, giving level 3, slider 0,
// and the maximum stays at the last entry, 20.
PassLevel ComputePassLevel(int points, std::span<const int> levels) {
  PassLevel out;
  int left = std::max(points, 0);
  for (const int entry : levels) {
    if (left - entry < 0) break;
    left -= entry;
    ++out.level;
  }
  out.valueSlider = left;
  // An empty table leaves maxSlider at its default of 1.
  if (!levels.empty())
    out.maxSlider = out.level < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(out.level)] : levels.back();
  return out;
}

SeasonPhase PhaseOf(int64_t remaining) {
  if (remaining <= 0) return SeasonPhase::Ended;
  // Exactly 86400 seconds left is already LastDay; 86401 is still Running.
  return remaining > 86400 ? SeasonPhase::Running : SeasonPhase::LastDay;
}

bool PayPassReward(GameProfile& profile, TypeItem type, int value) {
  switch (type) {
    case TypeItem::COIN: profile.AddGold(value); return true;
    case TypeItem::POISON: profile.AddPoison(value); return true;
    case TypeItem::CRYSTAL: profile.AddCrystal(value); return true;
    case TypeItem::CHEST: profile.AddChest(value); return true;
    default: return false;
  }
}

BattlePass::BattlePass(engine::PrefStore& store, GameProfile& profile, const DataBattlePass& data)
    : store_(store), profile_(profile), data_(data) {}

int BattlePass::Points() const { return store_.GetInt(Const::KEY_BATTLEPASS, 0); }
PassLevel BattlePass::Level() const { return ComputePassLevel(Points(), data_.level); }
bool BattlePass::HasGoldPass() const { return store_.GetInt(KEY_GOLD_PASS, 0) == 1; }
bool BattlePass::HasPremiumPass() const { return store_.GetInt(KEY_PREMIUM_PASS, 0) == 1; }

int BattlePass::RowsShown() const {
  return std::min(HasPremiumPass() ? kPremiumRows : kRows, static_cast<int>(data_.Data.size()));
}

bool BattlePass::FreeClaimed(int row) const { return store_.GetInt(RowKey(KEY_FREE, row), 0) == 1; }
bool BattlePass::GoldClaimed(int row) const { return store_.GetInt(RowKey(KEY_GOLD, row), 0) == 1; }

int64_t BattlePass::SeasonEnd() const { return profile_.GetTimeToName(Const::TIME_BATTLEPASS); }
std::string BattlePass::SeasonName() const { return store_.GetString(Const::NAME_SEASION); }

bool BattlePass::OpenSeason(int64_t now, engine::Random& random) {
  if (SeasonName().empty()) {
    const int pick = random.Range(0, static_cast<int>(Const::nameSeason.size()));
    store_.SetString(Const::NAME_SEASION, Const::nameSeason[static_cast<size_t>(pick)]);
  }
  // The end reads as 0 when none is stored, so a first opening gets past this test and starts a
  // season. The name picked above then counts as the current one and is replaced.
  if (SeasonEnd() - now > 0) return false;
  NewSeason(now, random);
  return true;
}

void BattlePass::NewSeason(int64_t now, engine::Random& random) {
  const std::string current = SeasonName();
  std::string_view name;
  // Draws again until the name differs from the current one, so the list must hold at least two
  // different names for the loop to end.
  do {
    name = Const::nameSeason[static_cast<size_t>(random.Range(0, static_cast<int>(Const::nameSeason.size())))];
  } while (name == current);
  // The wipe and the new end go together: a crash in between never leaves an old season's claims in a
  // new season, or a wiped season that has already ended.
  store_.Together([&] {
    store_.SetString(Const::NAME_SEASION, name);
    profile_.SetTimeToName(Const::TIME_BATTLEPASS, now + kSeasonSeconds);
    store_.DeleteKey(Const::KEY_BATTLEPASS);
    store_.DeleteKey(KEY_GOLD_PASS);
    store_.DeleteKey(KEY_PREMIUM_PASS);
    // At least 40 rows are wiped even if the table is shorter, and the whole table if it is
    // longer, so claims made with the premium pass go too.
    const int rows = std::max(static_cast<int>(data_.Data.size()), kPremiumRows);
    for (int i = 0; i < rows; ++i) {
      store_.DeleteKey(RowKey(KEY_FREE, i));
      store_.DeleteKey(RowKey(KEY_GOLD, i));
    }
  });
}

std::optional<BattlePassElement> BattlePass::Claim(int row, bool gold, int64_t now, engine::Random& random) {
  // Tested before the row, so after the end even a press on a locked or claimed row starts the new
  // season.
  if (SeasonEnd() - now <= 0) {
    NewSeason(now, random);
    return std::nullopt;
  }
  // RowsShown never exceeds the table's size, so a row that passes here is also a valid index into
  // Data below.
  if (row < 0 || row >= RowsShown() || !Reached(row)) return std::nullopt;
  if (gold && !HasGoldTrack()) return std::nullopt;
  if (gold ? GoldClaimed(row) : FreeClaimed(row)) return std::nullopt;
  const BattlePassElement& e = data_.Data[static_cast<size_t>(row)];
  store_.Together([&] {
    store_.SetInt(RowKey(gold ? KEY_GOLD : KEY_FREE, row), 1);
    PayPassReward(profile_, gold ? e.typeGold : e.typeFree, gold ? e.valueGold : e.valueFree);
  });
  return e;
}

std::optional<BattlePassElement> BattlePass::ClaimFree(int row, int64_t now, engine::Random& random) {
  return Claim(row, false, now, random);
}
std::optional<BattlePassElement> BattlePass::ClaimGold(int row, int64_t now, engine::Random& random) {
  return Claim(row, true, now, random);
}

bool BattlePass::Noti() const {
  // Bounded by the rows shown: a level past the last row must not light the dot for rows that do not
  // exist.
  const int last = std::min(Level().level, RowsShown() - 1);
  const bool gold = HasGoldTrack();
  // Level 30 with 30 rows shown gives a last row of 29; with no rows it is -1 and the loop does
  // not run.
  for (int i = 0; i <= last; ++i) {
    if (!FreeClaimed(i)) return true;
    if (gold && !GoldClaimed(i)) return true;
  }
  return false;
}

bool BattlePass::GrantGoldPass() {
  if (HasGoldPass()) return false;
  store_.Together([&] {
    profile_.AddCrystal(kGoldPassCrystals);
    store_.SetInt(KEY_GOLD_PASS, 1);
  });
  return true;
}

// Independent of the gold pass: both can be held, and each pays its own extras once until
// NewSeason deletes its flag.
bool BattlePass::GrantPremiumPass() {
  if (HasPremiumPass()) return false;
  store_.Together([&] {
    profile_.AddCrystal(kPremiumPassCrystals);
    profile_.AddPoison(kPremiumPassPoison);
    store_.SetInt(KEY_PREMIUM_PASS, 1);
  });
  return true;
}

}  // namespace idlefort
