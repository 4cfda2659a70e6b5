#pragma once
// The player's daily missions: five counters reset together on a new UTC day, and whether each
// mission's reward was taken. Stored whole under "DAILY_MISSION" (Const::DAILY_MISSION):
//   {"day":<1-31>,"killBoss":<n>,"killMoster":<n>,"passWave":<n>,"upgradeLab":<n>,"openChest":<n>,
//    "isClaimReward":[<bool> x5]}
// Screens index isClaimReward and the targets by mission row, so a record that parses but cannot be
// used whole is unreadable (FromJson answers false): isClaimReward not a list of exactly five booleans,
// a counter that is negative or not a whole number, a day outside 0-31 (0: never reset). Members
// missing from the text keep their new-record values.
#include <array>
#include <string>
#include <string_view>

namespace idlefort {

struct DailyMissionModel {
  static constexpr int kMissions = 5;  // rows: boss, monsters, waves, lab, chests

  int day = 0;         // UTC day of the month (1-31) of the last reset; 0 for a record never reset
  int killBoss = 0;    // boss waves finished
  int killMoster = 0;  // enemies killed
  int passWave = 0;    // waves finished
  int upgradeLab = 0;  // lab researches completed
  int openChest = 0;   // chests opened
  std::array<bool, kMissions> isClaimReward{};

  // A new day: `today` (1-31), every counter 0, no reward taken.
  void InitInfo(int today);
  // The counter that mission `index` (0-4) measures; 0 for another index.
  int Counter(int index) const;
  // The same counter to change; an index outside 0-4 gives openChest's.
  int& CounterRef(int index);

  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const DailyMissionModel&) const = default;
};

}  // namespace idlefort
