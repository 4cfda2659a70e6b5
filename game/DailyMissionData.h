#pragma once
// The daily-mission store of the run (GameManager::Instance()->Slot<DailyMissionData>()): the one
// DailyMissionModel of the player, in memory for the whole run, read from "DAILY_MISSION" on first use
// and written back by SaveModel().
//
// Counting. Once Listen() has run (the manager does it when it starts), every PlayProgress report
// counts: a kill adds to killMoster, a passed wave to passWave, a boss wave to killBoss, a finished lab
// research to upgradeLab (and to the achievement counter "UTT"), an opened chest to openChest. A
// battle's reports (those with a zone index) stay in memory until the battle saves on its way out or
// on a pause of the app (UIGamePlay::SaveProgress calls SaveModel); the lobby's are saved at once.
//
// Days. "Today" is the UTC day of the month of `clock` (Unix seconds; the system clock until the lobby
// hands in its wall clock). A missing or unreadable stored model gives a new one reset for today (the
// unreadable text is logged with "Parse Player Error: " and kept aside under "DAILY_MISSION.bad"); a
// stored one without a day (0) is taken as today's.
// Nothing resets the counters but ApplyDayChange(), which the missions screen calls when it is shown:
// until then the old day's unclaimed rewards stay claimable.
#include <cstdint>
#include <functional>
#include <optional>

#include "data/DailyMissionModel.h"

namespace engine {
class GameObject;
class PrefStore;
}

namespace idlefort {

struct ProgressReport;

class DailyMissionData {
public:
  explicit DailyMissionData(engine::PrefStore& store);

  std::function<int64_t()> clock;  // Unix seconds now

  // The model, read from the store on the first call.
  DailyMissionModel& model();
  // Reads the stored model again (a missing or unreadable one: a new model for today).
  void GetModel();
  void SaveModel();
  // InitInfo(today) when the model's day is not today's day of the month; true when it reset.
  bool ApplyDayChange();
  int Today() const;

  // Counts PlayProgress's reports for as long as `owner` lives; a second call changes nothing.
  void Listen(const engine::GameObject& owner);
  void Count(const ProgressReport& report);

private:
  engine::PrefStore& store_;
  std::optional<DailyMissionModel> model_;
  bool listening_ = false;
};

}  // namespace idlefort
