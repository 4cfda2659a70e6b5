/*
 * Works on the Christmas record passed in: quest progress earns keys, and keys buy currency that
 * goes to the profile. A true result from ClaimQuest, Exchange or FeedBestWave means the record
 * has changed and needs saving.
 */
#include "events/ChristmasRules.h"

#include "core/KSConst.h"
#include "data/GameProfile.h"

namespace idlefort {

int ChristmasRules::QuestValue(const ChristmassModel& m, int index) {
  switch (index) {
    case 0: return m.day;
    case 1: return m.killBoss;
    case 2: return m.killMoster;
    case 3: return m.passWave;
    case 4: return m.upgradedStone;
    default: return 0;
  }
}

bool ChristmasRules::QuestDone(const ChristmassModel& m, int index) {
  if (index < 0 || index >= kQuests) return false;
  return QuestValue(m, index) >= KSConst::LIST_RANGE_QUESTEVENT[static_cast<size_t>(index)];
}

bool ChristmasRules::ClaimQuest(ChristmassModel& m, int index) {
  // QuestDone comes first because it also rejects an index outside 0 to 4, which the array
  // accesses after it rely on.
  if (!QuestDone(m, index) || m.isClaimReward[static_cast<size_t>(index)]) return false;
  m.isClaimReward[static_cast<size_t>(index)] = true;
  const int keys = kQuestKeys[static_cast<size_t>(index)];
  // The test is arranged so that the sum itself cannot overflow: 100 below INT32_MAX, a 500-key
  // quest stops at INT32_MAX.
  m.key = m.key > INT32_MAX - keys ? INT32_MAX : m.key + keys;
  return true;
}

int ChristmasRules::Remaining(const ChristmassModel& m, int index) {
  switch (index) {
    case 0: return m.ChageCrystal;
    case 1: return m.ChageGold;
    case 2: return m.ChangPoison;
    default: return 0;
  }
}

bool ChristmasRules::Exchange(ChristmassModel& m, int index, GameProfile& profile, int& missing) {
  missing = 0;
  if (index < 0 || index > 2 || Remaining(m, index) <= 0) return false;
  const int cost = kExchangeCost[static_cast<size_t>(index)], grant = kExchangeGrant[static_cast<size_t>(index)];
  if (m.key < cost) {
    // With 250 keys against a cost of 300, this reports 50. The earlier refusal leaves 0, which
    // lets callers tell the cases apart.
    missing = cost - m.key;
    return false;
  }
  switch (index) {
    case 0: profile.AddCrystal(grant); --m.ChageCrystal; break;
    case 1: profile.AddGold(grant); --m.ChageGold; break;
    default: profile.AddPoison(grant); --m.ChangPoison; break;
  }
  m.key -= cost;
  return true;
}

bool ChristmasRules::FeedBestWave(ChristmassModel& m, int zoneBest) {
  if (zoneBest <= m.bestWave) return false;
  m.bestWave = zoneBest;
  return true;
}

}  // namespace idlefort
