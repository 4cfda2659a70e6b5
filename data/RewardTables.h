#pragma once
// Designer tables of the daily loops: login rewards (DataDaily), achievements (DataQuest), the battle
// pass (DataBattlePass), and the two screen-held tables of the bingo (DataBingo) and the leaderboard
// (DataNameUser).
//
// Every amount a reward hands out is at most kMaxRewardAmount (sums of them saturate where they are
// added); the other ceilings are beside their fields.
#include <string>
#include <vector>

#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

inline constexpr int kMaxRewardAmount = 1'000'000'000;

struct DailyLoginElement {
  int chest = 0;  // 0 or less: no chest shown; at most kMaxDailyChests
  int gold = 0;
  int cry = 0;  // crystals
  int poison = 0;
};

// One row per day of the 15-day login cycle.
struct DataDaily {
  std::vector<DailyLoginElement> Data;
};
inline constexpr int kDailyLoginDays = 15;
inline constexpr int kMaxDailyChests = 100;

// One tier of an achievement.
struct QuestElement {
  std::string title;  // preference key counting the claimed tiers (only the first tier's is read)
  int n = 0;          // the count the tier asks for: 1 to kMaxQuestGoal
  int gold = 0;
  int cry = 0;
  std::string key;  // preference key of the counter measured ("DM", "PW", "DB", ...)
};

// Achievement number (1, 2, 3 ... without gaps) -> its tiers in order.
struct DataQuest {
  OrderedMap<int, std::vector<QuestElement>> Data;
};
inline constexpr int kMaxQuestGoal = 1'000'000'000;

struct BattlePassElement {
  TypeItem typeFree = TypeItem::COIN;  // free reward
  int valueFree = 0;
  TypeItem typeGold = TypeItem::COIN;  // premium reward
  int valueGold = 0;
};

// One row per pass level; `level` lists the points needed for each successive level (1 to
// kMaxPassPoints each).
struct DataBattlePass {
  std::vector<BattlePassElement> Data;
  std::vector<int> level;
};
inline constexpr int kBattlePassRows = 40;
inline constexpr int kMaxPassPoints = 1'000'000;

struct RewardElement {
  TypeItem type = TypeItem::COIN;
  int value = 0;
};

// Held by the bingo screen (not loaded by DataSystem).
struct DataBingo {
  std::vector<RewardElement> DataRewardItem;
  std::vector<RewardElement> DataReward;
};

// Held by the weekly leaderboard (not loaded by DataSystem): display names.
struct DataNameUser {
  std::vector<std::string> Data;
};

}  // namespace idlefort
