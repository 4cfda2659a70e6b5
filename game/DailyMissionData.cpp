#include "game/DailyMissionData.h"

#include "core/Const.h"
#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"

namespace idlefort {

namespace {
// The achievement counter of finished lab researches.
constexpr std::string_view kLabCounter = "UTT";
}  // namespace

DailyMissionData::DailyMissionData(engine::PrefStore& store) : clock(&KSHelper::UnixNow), store_(store) {}

int DailyMissionData::Today() const { return KSHelper::UtcDayOfMonth(clock ? clock() : KSHelper::UnixNow()); }

DailyMissionModel& DailyMissionData::model() {
  if (!model_) GetModel();
  return *model_;
}

void DailyMissionData::GetModel() {
  model_ = KSHelper::GetT<DailyMissionModel>(store_, Const::DAILY_MISSION);
  // A new record (none stored, or the stored one unreadable) and one never reset (day 0) start today,
  // so nothing counted before the screen is first shown is lost to a reset.
  if (model_->day == 0) model_->day = Today();
}

void DailyMissionData::SaveModel() { KSHelper::SaveT(store_, Const::DAILY_MISSION, model()); }

bool DailyMissionData::ApplyDayChange() {
  const int today = Today();
  if (model().day == today) return false;
  model_->InitInfo(today);
  SaveModel();
  return true;
}

void DailyMissionData::Listen(const engine::GameObject& owner) {
  if (listening_) return;
  listening_ = true;
  PlayProgress::Current().Listen(owner, [this](const ProgressReport& r) { Count(r); });
}

void DailyMissionData::Count(const ProgressReport& report) {
  DailyMissionModel& m = model();
  const int n = report.amount;
  switch (report.what) {
    case Progress::Kill: m.killMoster = KSHelper::SaturatingAdd(m.killMoster, n); break;
    case Progress::WavePassed: m.passWave = KSHelper::SaturatingAdd(m.passWave, n); break;
    case Progress::BossKilled: m.killBoss = KSHelper::SaturatingAdd(m.killBoss, n); break;
    case Progress::LabResearch:
      m.upgradeLab = KSHelper::SaturatingAdd(m.upgradeLab, n);
      if (GameManager* gm = GameManager::Instance()) {
        for (int i = 0; i < n; ++i) gm->Profile().SetNumberOfQuests(kLabCounter);
      }
      break;
    case Progress::EquipmentPull: m.openChest = KSHelper::SaturatingAdd(m.openChest, n); break;
    default: return;
  }
  if (report.zone < 0) SaveModel();
}

}  // namespace idlefort
