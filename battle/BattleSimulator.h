#pragma once
// The headless battle simulator, for designers, tests and benchmarks: a real battle scene run at a
// fixed step as fast as the machine allows, from a profile's saved levels, until the fortress falls or
// the game-time limit passes. Same seed, same build, same result. It never touches the player's own
// save: it works on a fresh temporary store unless a data folder is named, which it then leaves behind.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

namespace idlefort {

// How the simulated player spends the battle's brains: never; always the cheapest row it can pay;
// attack rows first (Attack, then Attack_Speed, then the attack panel's cheapest); or the cheapest row of
// the attack and the health panels by turns, saving up for the panel whose turn it is.
enum class BuyPolicy { None, Cheapest, AttackFirst, Balanced };
const char* BuyPolicyName(BuyPolicy p);

// The levels a JSON profile gives the simulated player:
//   {"stats": {"Attack": 10, ...}, "lab": {"Game_Speed": 2, ...}, "equipment": {"Attack": 25.0, ...},
//    "panels": {"attack": 1, "hp": 0, "gold": 0, "sp": 0}, "tower": 0, "star": 0, "towerLevel": 0,
//    "skills": false}
// Every member is optional. Levels lie within 0 .. kMaxStoredLevel (data/PlayerRecords.h), equipment
// percentages within 0 .. kMaxEquipmentPercent, panel unlock counts within 0 .. kMaxPanelUnlocks, the
// tower is an ETower number and its stars lie within 0 .. kMaxStars. "skills": true makes the simulated
// player cast the tower's skill whenever it is ready (the tower needs its 2 stars), as --skills does.
struct SimProfile {
  static constexpr int kMaxPanelUnlocks = 100;  // more than any panel offers
  static constexpr int kMaxStars = 100;

  EnumMap<GameStats, int> stats{};
  EnumMap<StatsLab, int> lab{};
  EnumMap<GameStats, float> equipment{};
  int panels[4] = {0, 0, 0, 0};  // attack, hp, gold, sp
  int tower = 0, star = 0, towerLevel = 0;
  bool skills = false;
};

// Reads a JSON profile. False when it is not a JSON object or when any member has the wrong shape or
// lies outside its range; `error` then names every such member ("stats.Attack: ...; tower: ...").
bool ReadSimProfile(std::string_view json, SimProfile& out, std::string& error);

struct SimOptions {
  int zone = 1;                 // zone number, 1-9
  double seconds = 1800;        // game seconds at most
  std::optional<float> speed;   // speed step; default: the highest the profile's lab allows
  uint64_t seed = 1;
  std::string profile;          // a store file, or a JSON of levels (see ReadProfileJson)
  std::string csv;              // one row per wave, when set
  std::string dataDir;          // keep the store here (left behind); default: a temporary folder
  BuyPolicy buy = BuyPolicy::Balanced;
  bool skills = false;          // cast the tower skill whenever it is ready (or the profile's "skills")
};

struct SimWaveRow {
  int wave = 0;
  double time = 0;
  int kills = 0;
  float health = 0;
  int liveEnemies = 0;
};

struct SimResult {
  int zone = 0;
  uint64_t seed = 0;
  int waves = 0;  // the wave reached (1-based)
  int kills = 0;
  int bosses = 0;
  int brains = 0;   // brains earned (kills and bonuses), bought levels not subtracted
  int bought = 0;   // stat levels bought
  BuyPolicy buy = BuyPolicy::Balanced;
  int gold = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  int peakEnemies = 0;
  int peakShots = 0;
  bool fell = false;
  int casts = -1;  // skills cast; -1 (and absent from the JSON) when skills were not used
  std::vector<SimWaveRow> rows;

  std::string ToJson() const;
};

// Runs one battle. `error` is set (and nothing run) for bad options or an unreadable profile.
std::optional<SimResult> RunSimulation(const SimOptions& options, std::string& error);

// The command on options already read from the command line (app/CommandLine.h): runs, prints the
// JSON line on `out`, writes the CSV; returns the exit code (0, or 1 with the message on `err`).
int SimMain(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace idlefort
