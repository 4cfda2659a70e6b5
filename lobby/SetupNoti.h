#pragma once
// The notification dots on the lobby's buttons. Noti() (also when it starts) shows each dot exactly
// while there is something to take:
//   xGold          the multiplier has stored gold ("ValueXGold" above 0)
//   offlineReward  the offline store is full (its fill time has passed; with none stored, hidden), and
//   bgTimerReward  with it the full-store look of the store's button
//   daily          today's login reward is not claimed ("dayDaily" is not today's day of the month, UTC)
//   achievement    some achievement's current tier has reached its count
//   dailyMission   some daily mission is reached and not claimed (the model as it is: an old day's
//                  unclaimed rewards count until the missions pop-up is shown on the new day)
//   battlePass     a shown, reached pass row has a reward to take (BattlePass::Noti)
//   freeBundle     the shop's free crystal bundle can be taken ("TimeFreeCrystal" has passed)
// Dots without an object (their button is not built yet) are skipped.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class GameProfile;
struct DailyMissionModel;
struct DataQuest;

class SetupNoti : public engine::Cloneable<SetupNoti> {
public:
  engine::Ref<engine::GameObject> offlineReward, bgTimerReward, daily, achievement, xGold, dailyMission;
  engine::Ref<engine::GameObject> battlePass, freeBundle;

  void Noti();
  void SetupRewardOffline();

  static bool DailyReady(const GameProfile& profile, int64_t now);
  static bool AchievementReady(const GameProfile& profile, const DataQuest& quests);
  static bool MissionReady(const DailyMissionModel& model);
  void NotiMission();

  void Start() override { Noti(); }
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
