/*
 * Turns the Christmas record into JSON and back, and loads it into `model` or starts a new one
 * there. GetModel runs the stored text through FromJson to decide whether the record is kept; a
 * kept one skips InitInfo and the save. Reading is lenient: a bad member is reported while the
 * others are still read.
 */
#include "data/ChristmassData.h"

#include "core/Const.h"
#include "core/JsonFields.h"
#include "core/KSHelper.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

using jsonio::FieldReader;
using jsonio::Json;

// Keys, best wave and exchange limits survive this call, so GetModel assigns a default model first
// when it wants a wholly new record.
void ChristmassModel::InitInfo(int utcDayOfMonth) {
  day = utcDayOfMonth;
  killBoss = killMoster = passWave = upgradedStone = 0;
  isClaimReward = {};
}

std::string ChristmassModel::ToJson() const {
  Json j = Json::object();
  j["key"] = key;
  j["bestWave"] = bestWave;
  j["waveIncrease"] = waveIncrease;
  j["day"] = day;
  j["killBoss"] = killBoss;
  j["killMoster"] = killMoster;
  j["passWave"] = passWave;
  j["upgradedStone"] = upgradedStone;
  j["isClaimReward"] = Json::array();
  for (bool b : isClaimReward) j["isClaimReward"].push_back(b);
  j["ChageCrystal"] = ChageCrystal;
  j["ChageGold"] = ChageGold;
  j["ChangPoison"] = ChangPoison;
  return j.dump();
}

bool ChristmassModel::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "ChristmassModel", *this, error, [](FieldReader& r, ChristmassModel& m) {
    r.Int("key", m.key, 0);
    r.Int("bestWave", m.bestWave, 0);
    r.Int("waveIncrease", m.waveIncrease, -1, 3);
    r.Int("day", m.day, 0, 31);
    r.Int("killBoss", m.killBoss, 0);
    r.Int("killMoster", m.killMoster, 0);
    r.Int("passWave", m.passWave, 0);
    r.Int("upgradedStone", m.upgradedStone, 0);
    // A value that is not a list of the right length is skipped whole, but a bad entry costs only
    // itself: [true, 1, false, true, true] reports entry 1, which keeps its earlier value, and
    // takes the other four.
    if (const Json* list = r.Member("isClaimReward")) {
      if (!list->is_array() || list->size() != m.isClaimReward.size()) {
        r.Report("isClaimReward", "expected a list of 5 booleans");
      } else {
        for (size_t i = 0; i < m.isClaimReward.size(); ++i) {
          if ((*list)[i].is_boolean()) m.isClaimReward[i] = (*list)[i].get<bool>();
          else r.Report("isClaimReward[" + std::to_string(i) + "]", "expected a boolean");
        }
      }
    }
    r.Int("ChageCrystal", m.ChageCrystal, 0);
    r.Int("ChageGold", m.ChageGold, 0);
    r.Int("ChangPoison", m.ChangPoison, 0);
  });
}

void ChristmassData::GetModel(int64_t now) {
  const std::string text = store_.GetString(Const::CHRISTMASS_DATA);
  std::string error;
  // Parsed into a throwaway model purely for the answer, which decides below whether `model` is
  // kept or replaced.
  const bool readable = !text.empty() && ChristmassModel{}.FromJson(text, error);
  // GetT reports repaired members, and logs an unreadable text and keeps it aside.
  if (!text.empty()) model = KSHelper::GetT<ChristmassModel>(store_, Const::CHRISTMASS_DATA);
  if (readable) return;
  model = ChristmassModel{};
  model.InitInfo(KSHelper::UtcDayOfMonth(now));
  SaveModel();
}

void ChristmassData::SaveModel() { KSHelper::SaveT(store_, Const::CHRISTMASS_DATA, model); }

}  // namespace idlefort
