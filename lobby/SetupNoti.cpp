/*
 * Decides which lobby buttons have something to take and switches their dots on or off. Noti goes
 * through all of them, while SetupRewardOffline and NotiMission redo their own part for callers
 * that changed just that. The static tests get their data and the time as arguments and only read
 * them.
 */
#include "lobby/SetupNoti.h"

#include <chrono>

#include "core/Const.h"
#include "data/BattlePass.h"
#include "data/DailyMissionModel.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/ShopTables.h"
#include "engine/core/GameObject.h"
#include "game/DailyMissionData.h"
#include "game/GameManager.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
void Show(const engine::Ref<engine::GameObject>& dot, bool shown) {
  if (engine::GameObject* o = dot.Get()) o->SetActive(shown);
}
}  // namespace

void SetupNoti::OnCloned(const engine::CloneMap& map) {
  offlineReward = map.Map(offlineReward);
  bgTimerReward = map.Map(bgTimerReward);
  daily = map.Map(daily);
  achievement = map.Map(achievement);
  xGold = map.Map(xGold);
  dailyMission = map.Map(dailyMission);
  battlePass = map.Map(battlePass);
  freeBundle = map.Map(freeBundle);
}

bool SetupNoti::DailyReady(const GameProfile& profile, int64_t now) {
  // Rounds down to whole UTC days before taking the calendar day: 1,000,000 s is 11.57 days, so
  // day 11 after 1 January 1970, which is the 12th.
  const auto day = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
      std::chrono::sys_seconds(std::chrono::seconds(now))));
  return profile.GetDayDaily() != static_cast<int>(static_cast<unsigned>(day.day()));
}

bool SetupNoti::AchievementReady(const GameProfile& profile, const DataQuest& quests) {
  for (const auto& [group, tiers] : quests.Data) {
    if (tiers.empty()) continue;
    // A group's progress is stored under its first tier's title and serves as the index of the
    // current tier. With 3 tiers, step 3 means that all are done, and the group is skipped.
    const int step = profile.GetQuest(tiers.front().title);
    if (step < 0 || step >= static_cast<int>(tiers.size())) continue;
    const QuestElement& tier = tiers[static_cast<size_t>(step)];
    if (profile.GetNumberOfQuests(tier.key) >= tier.n) return true;
  }
  return false;
}

// One mission is enough, so the loop ends at the first hit; a claimed mission is passed over
// however high its counter is.
bool SetupNoti::MissionReady(const DailyMissionModel& model) {
  for (int i = 0; i < DailyMissionModel::kMissions; ++i) {
    if (!model.isClaimReward[static_cast<size_t>(i)] && model.Counter(i) >= Const::LIST_DAILYMISSION[static_cast<size_t>(i)]) return true;
  }
  return false;
}

void SetupNoti::NotiMission() {
  if (GameManager* gm = GameManager::Instance()) Show(dailyMission, MissionReady(gm->Slot<DailyMissionData>().model()));
}

void SetupNoti::SetupRewardOffline() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const int64_t fullAt = gm->Profile().GetTimeRewardOffline();
  if (fullAt == 0) {
    Show(offlineReward, false);
    return;
  }
  // The same comparison as in RewardOffline::Refresh, so the dot and the full store appear at the
  // same second.
  const bool full = WallClock::Now() >= fullAt;
  Show(offlineReward, full);
  Show(bgTimerReward, full);
}

void SetupNoti::Noti() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GameProfile& profile = gm->Profile();
  Show(xGold, profile.GetXValueXGold() > 0);
  SetupRewardOffline();
  Show(daily, DailyReady(profile, WallClock::Now()));
  Show(achievement, AchievementReady(profile, gm->Data().DataQuest()));
  NotiMission();
  Show(battlePass, BattlePass(gm->Store(), profile, gm->Data().DataBattlePass()).Noti());
  Show(freeBundle, ShopTimers::FreeBundleReady(profile.GetTimeFreeCrystal(), WallClock::Now()));
}

}  // namespace idlefort
