#pragma once
// The Christmas special's rules over its record (ChristmassModel): the five daily quests paying keys,
// the key exchange, and the reward tower's progress. The record is saved by the caller.
//
// Quest values: 0 the daily log-in (always done), 1 bosses beaten, 2 enemies killed and 3 waves passed
// in the Christmas battle (zone index 8), 4 tower levels bought with stones; targets are
// KSConst::LIST_RANGE_QUESTEVENT. The best wave is the Christmas battle's zone record.
#include <array>

#include "data/ChristmassData.h"

namespace idlefort {

class GameProfile;

struct ChristmasRules {
  static constexpr int kQuests = 5;
  static constexpr std::array<int, 5> kQuestKeys{500, 2000, 1000, 2500, 2000};
  static constexpr std::array<int, 3> kExchangeCost{300, 1000, 500};   // keys: crystals, gold, poison
  static constexpr std::array<int, 3> kExchangeGrant{5, 1000, 100};
  static constexpr int kTowerWave = 100;
  static constexpr int kWaveIncreaseZones = 3, kWaveIncreaseBest = 50;

  static int QuestValue(const ChristmassModel& m, int index);
  static bool QuestDone(const ChristmassModel& m, int index);
  // Marks a done, unclaimed quest claimed and adds its keys; false otherwise.
  static bool ClaimQuest(ChristmassModel& m, int index);

  static int Remaining(const ChristmassModel& m, int index);
  // An exchange: with enough keys and a remaining count above 0, grants into `profile`, lowers the
  // count and spends the keys (true). Otherwise `missing` holds the keys lacking (0 when the count is
  // used up or the index is unknown) and nothing changes.
  static bool Exchange(ChristmassModel& m, int index, GameProfile& profile, int& missing);

  // The best wave the panel shows: the record's, raised to the Christmas battle's zone record.
  static bool FeedBestWave(ChristmassModel& m, int zoneBest);
};

}  // namespace idlefort
