/*
 * Turns progress reports from play into counters of the two seasonal records. Setup registers one
 * listener per manager; for each report it picks the matching counters, adds the amount and saves
 * the record, starting a stale quest day over first. The listener reaches the records through
 * Bingo and Christmas, so a report can be what first loads the bingo card.
 */
#include "events/SeasonEvents.h"

#include <algorithm>
#include <climits>

#include "core/KSHelper.h"
#include "data/BingoData.h"
#include "data/ChristmassData.h"
#include "data/DataEvent.h"
#include "engine/core/Random.h"
#include "events/EventController.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "lobby/WallClock.h"

namespace idlefort::events {

namespace {
// Whether Setup has run for the manager that owns this slot.
struct SetupDone {
  bool done = false;
};

// Adds without overflow: the counter stops at INT_MAX, and a negative n adds nothing. With the
// counter at INT_MAX - 2 and n = 5 the result is INT_MAX.
void Add(int& counter, int n) { counter = n > 0 && counter > INT_MAX - n ? INT_MAX : counter + std::max(n, 0); }
}  // namespace

BingoData& Bingo(GameManager& gm) {
  BingoData& bingo = gm.Slot<BingoData>();
  if (!bingo.loaded()) {
    const int64_t now = WallClock::Now();
    engine::Random cards(static_cast<uint64_t>(now));
    bingo.Load(cards, now);
  }
  return bingo;
}

ChristmassData& Christmas(GameManager& gm) { return gm.Event().ChristmassData(); }

void ChristmasDay(ChristmassData& data, int64_t now) {
  if (data.model.day != KSHelper::UtcDayOfMonth(now)) data.model.InitInfo(KSHelper::UtcDayOfMonth(now));
}

void Setup(GameManager& gm) {
  // Install runs on every call; only the listener below is guarded, since a second one would count
  // each report twice.
  EventController::Install(gm);
  SetupDone& setup = gm.Slot<SetupDone>();
  if (setup.done) return;
  setup.done = true;
  GameManager* manager = &gm;
  // The manager's own instance: a manager made in this frame is not yet the run's instance.
  gm.Slot<PlayProgress>().Listen(gm.gameObject(), [manager](const ProgressReport& r) {
    const int64_t now = WallClock::Now();
    // The bingo's eggs and quests.
    if (r.what == Progress::EggsClaimed) {
      BingoData& bingo = Bingo(*manager);
      Add(bingo.bingoData.eggs, r.amount);
      bingo.SaveDataBingo();
    }
    int* quest = nullptr;
    BingoData* bingo = nullptr;
    if (r.what == Progress::WavePassed || r.what == Progress::FactoryLevel || r.what == Progress::EquipmentPull ||
        r.what == Progress::LabResearch) {
      bingo = &Bingo(*manager);
      // The day is checked before the counter is raised, so the amount goes to the new day's
      // quests.
      if (bingo->questData.day != KSHelper::UtcDayOfMonth(now)) bingo->GetDataQuest(now);
      QuestBingoData& q = bingo->questData;
      // The last branch can only be LabResearch, given the condition above.
      quest = r.what == Progress::WavePassed      ? &q.passWave
              : r.what == Progress::FactoryLevel  ? &q.upgradeFactory
              : r.what == Progress::EquipmentPull ? &q.upgradeEquipment
                                                  : &q.upgradeLab;
      Add(*quest, r.amount);
      bingo->SaveDataQuest();
    }
    // The Christmas quests: the Christmas battle's kills, bosses and waves, and stone upgrades.
    const bool christmasBattle = r.zone == kChristmasZone;
    int ChristmassModel::*counter = nullptr;
    if (christmasBattle && r.what == Progress::Kill) counter = &ChristmassModel::killMoster;
    if (christmasBattle && r.what == Progress::BossKilled) counter = &ChristmassModel::killBoss;
    if (christmasBattle && r.what == Progress::WavePassed) counter = &ChristmassModel::passWave;
    if (r.what == Progress::TowerLevel) counter = &ChristmassModel::upgradedStone;
    if (counter) {
      ChristmassData& christmas = Christmas(*manager);
      ChristmasDay(christmas, now);
      Add(christmas.model.*counter, r.amount);
      christmas.SaveModel();
    }
  });
}

}  // namespace idlefort::events
