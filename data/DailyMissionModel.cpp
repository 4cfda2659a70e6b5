/*
 * Gives the five mission counters a common index and moves the record to and from JSON. ToJson and
 * FromJson must use the same member names, because a name missing from the text is no error and
 * just keeps the old value. Loading is all or nothing.
 */
#include "data/DailyMissionModel.h"

#include <climits>

#include "core/JsonFields.h"

namespace idlefort {

// Replacing the whole object lets the member defaults do the reset, claims included.
void DailyMissionModel::InitInfo(int today) { *this = DailyMissionModel{.day = today}; }

int& DailyMissionModel::CounterRef(int index) {
  switch (index) {
    case 0: return killBoss;
    case 1: return killMoster;
    case 2: return passWave;
    case 3: return upgradeLab;
    // Takes index 4 and every index outside 0-4, since a reference must name some member:
    // CounterRef(7) changes openChest while Counter(7) answers 0.
    default: return openChest;
  }
}

int DailyMissionModel::Counter(int index) const {
  switch (index) {
    case 0: return killBoss;
    case 1: return killMoster;
    case 2: return passWave;
    case 3: return upgradeLab;
    case 4: return openChest;
    default: return 0;
  }
}

std::string DailyMissionModel::ToJson() const {
  jsonio::Json j = jsonio::Json::object();
  j["day"] = day;
  j["killBoss"] = killBoss;
  j["killMoster"] = killMoster;
  j["passWave"] = passWave;
  j["upgradeLab"] = upgradeLab;
  j["openChest"] = openChest;
  jsonio::Json claimed = jsonio::Json::array();
  for (bool b : isClaimReward) claimed.push_back(b);
  j["isClaimReward"] = claimed;
  return j.dump();
}

bool DailyMissionModel::FromJson(std::string_view text, std::string& error) {
  // Members are filled one by one, so reading into a copy keeps this object untouched when a late
  // one, such as the fourth claim, turns out bad.
  DailyMissionModel read = *this;
  const bool parsed = jsonio::ReadRecord(text, "DailyMissionModel", read, error, [](jsonio::FieldReader& r, DailyMissionModel& m) {
    r.Int("day", m.day, 0, 31);
    r.Int("killBoss", m.killBoss, 0);
    r.Int("killMoster", m.killMoster, 0);
    r.Int("passWave", m.passWave, 0);
    r.Int("upgradeLab", m.upgradeLab, 0);
    r.Int("openChest", m.openChest, 0);
    const jsonio::Json* list = r.Member("isClaimReward");
    if (!list) return;
    // Returning here leaves only the lambda; the report fills `error`, and that makes the check
    // after it refuse the record.
    if (!list->is_array() || list->size() != kMissions) {
      return r.Report("isClaimReward", "expected a list of " + std::to_string(kMissions) + " booleans, found " + list->dump());
    }
    for (int i = 0; i < kMissions; ++i) {
      const jsonio::Json& b = (*list)[static_cast<size_t>(i)];
      if (!b.is_boolean()) return r.Report("isClaimReward[" + std::to_string(i) + "]", "expected true or false, found " + b.dump());
      m.isClaimReward[static_cast<size_t>(i)] = b.get<bool>();
    }
  });
  // Any member the screens cannot use makes the whole record unreadable (see the header).
  if (!parsed || !error.empty()) return false;
  *this = read;
  return true;
}

}  // namespace idlefort
