#pragma once
// The battle pass over the preference store: 8-day seasons, the level reached with the season's points
// ("KEY_BATTLEPASS", paid by the daily missions), the two tracks of rewards and their claims, and the
// gold and premium passes. Screens hold one for as long as they like; everything is read from the store
// on each call, so two screens never disagree.
//
// Rows: the free track of row i and, with either pass held, its gold track are claimable once the level
// s (completed levels) reaches i; row 0 is claimable from the start. 30 rows are shown, 40 with the
// premium pass. A claim pays at most once per row and track whatever the order of presses and season
// wipes: the claim flag and the payment are written in one store transaction, and a claim pressed after
// the season has ended starts the new season instead (the old season's points are wiped with it).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/Types.h"
#include "data/RewardTables.h"

namespace engine {
class PrefStore;
class Random;
}

namespace idlefort {

class GameProfile;

// The level reached with `points` over the thresholds `levels` (each the points that complete one more
// level, in order): entries are taken off while the points last, an entry that brings them to exactly 0
// counting as completed. valueSlider is what is left, maxSlider the first uncompleted entry (the last
// one once every level is completed, when valueSlider may exceed it).
struct PassLevel {
  int level = 0;
  int valueSlider = 0;
  int maxSlider = 1;
};
PassLevel ComputePassLevel(int points, std::span<const int> levels);

// What a season's countdown shows with `remaining` seconds of the season left: more than a day left,
// the time less the last day (the entry is shown); within the last day the entry is hidden; at 0 or
// less the season has ended (a new one starts at the next opening of the pass display).
enum class SeasonPhase { Running, LastDay, Ended };
SeasonPhase PhaseOf(int64_t remaining);

// Pays a pass reward into the profile: gold, poison, crystals and chests; any other type pays nothing
// (the answer is false then).
bool PayPassReward(GameProfile& profile, TypeItem type, int value);

class BattlePass {
public:
  static constexpr int kSeasonDays = 8;
  static constexpr int64_t kSeasonSeconds = int64_t{kSeasonDays} * 86400;
  static constexpr int kRows = 30, kPremiumRows = 40;
  // The extras of the passes.
  static constexpr int kGoldPassCrystals = 100;
  static constexpr int kPremiumPassCrystals = 200, kPremiumPassPoison = 100;

  static constexpr const char* KEY_GOLD_PASS = "BattlePassGoldPass";
  static constexpr const char* KEY_PREMIUM_PASS = "BattlePassPremiumPass";
  static constexpr const char* KEY_FREE = "BattlePassFree";  // + row index
  static constexpr const char* KEY_GOLD = "BattlePassGold";  // + row index

  BattlePass(engine::PrefStore& store, GameProfile& profile, const DataBattlePass& data);

  int Points() const;
  PassLevel Level() const;
  bool HasGoldPass() const;
  bool HasPremiumPass() const;
  bool HasGoldTrack() const { return HasGoldPass() || HasPremiumPass(); }
  // Rows shown: kRows, or kPremiumRows with the premium pass; never more than the table has.
  int RowsShown() const;
  bool Reached(int row) const { return row >= 0 && row <= Level().level; }
  bool FreeClaimed(int row) const;
  bool GoldClaimed(int row) const;

  int64_t SeasonEnd() const;             // "TIME_BATTLEPASS"; 0 when absent or unreadable
  std::string SeasonName() const;        // "NAME_SEASION": a translation key, "" before the first season
  // At the opening of the pass display: gives the season a name when it has none, and starts a new
  // season when this one has ended (or never started). True when a new season started.
  bool OpenSeason(int64_t now, engine::Random& random);
  // A new season: a name other than the current one, an end kSeasonDays from now, and points, passes
  // and every row's claims wiped.
  void NewSeason(int64_t now, engine::Random& random);

  // Claims row `row` of the free (or gold) track and pays it. Nothing happens, and the answer is empty,
  // when the row is not shown or not reached, the track is locked or already claimed; when the season
  // has ended, the new season starts and nothing is paid. The answer is the reward paid (a type that
  // pays nothing is still claimed).
  std::optional<BattlePassElement> ClaimFree(int row, int64_t now, engine::Random& random);
  std::optional<BattlePassElement> ClaimGold(int row, int64_t now, engine::Random& random);

  // The dot: some shown, reached row has an unclaimed free reward, or an unclaimed gold one with a pass.
  bool Noti() const;

  // Grants a pass with its extras; false (nothing granted) when it is held already.
  bool GrantGoldPass();
  bool GrantPremiumPass();

private:
  std::optional<BattlePassElement> Claim(int row, bool gold, int64_t now, engine::Random& random);

  engine::PrefStore& store_;
  GameProfile& profile_;
  const DataBattlePass& data_;
};

}  // namespace idlefort
