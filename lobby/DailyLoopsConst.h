#pragma once
// Designer numbers of the daily login, the daily missions and the achievements, in one block.
#include <array>

namespace idlefort {

struct DailyLoopsConst {
  // The login cycle: 15 reward days (the rows of DataDaily), "countDaily" 0-14.
  static constexpr int kLoginDays = 15;
  // Rewarded videos of the doubled claims: placement Video_X2Reward at priority 0 (never a ticket).
  static constexpr int kVideoPriority = 0;

  // The daily missions by row (the targets are Const::LIST_DAILYMISSION): the gold and the battle-pass
  // points each pays, and the translation key of its goal ("(n)" stands for the target).
  static constexpr std::array<int, 5> kMissionGold{500, 200, 300, 200, 150};
  static constexpr std::array<int, 5> kMissionPoints{30, 15, 5, 20, 10};
  static constexpr std::array<const char*, 5> kMissionKeys{"Mission_Boss", "Mission_Monster", "Mission_Waves",
                                                           "Mission_Lab", "Mission_Chest"};
  // Coins flown from a claimed mission's row.
  static constexpr int kMissionCoinIcons = 15;
};

}  // namespace idlefort
