#pragma once
// The offline store: gold, crystals, poison and chests fill on the wall clock until the store is full,
// also while the game is closed, since the store is only the stored moment at which it is full
// ("timeRewardOffline"). OfflineStore has the numbers.
//
// Once a second (Tick::TICK_UPDATE_TIME): left = the full time − now. While left > 0 the bar shows the
// filled share, the timer the time left ("{0}h {1}m {2}s") and the amounts those elapsed seconds pay;
// elapsed is kept within [0, capacity], so a clock set back shows an empty store and one moved on by
// years a full one. Once full, the bar is full, the amounts are the capacity's and the timer reads
// "TextRewardOffline" until the store is paid.
//
// BtnClaimReward pays nothing while the gold is 2 or less. Otherwise the lobby adds gold, crystals and
// poison with the fly-in, the chests go to the profile, and the store starts again from now (filling
// for the capacity of the ticket packs that run).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
}

namespace idlefort {

class SetupNoti;
class UIBase;
class UILobby;

class RewardOffline : public engine::Cloneable<RewardOffline> {
public:
  // The store's dialog.
  engine::Ref<engine::Image> ProcessRewardOffline;
  engine::Ref<engine::Text> TimerText, goldText, crystalText, poisonText, chestText, capacityText;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<UIBase> dialog;
  // The store's button on the home screen.
  engine::Ref<engine::Image> homeBar;
  engine::Ref<engine::Text> homeTimer;
  engine::Ref<UILobby> _uiLobby;
  engine::Ref<SetupNoti> _noti;

  int64_t _timeSpan = 0;  // seconds left
  int64_t _timer = 0;     // the moment the store is full (Unix seconds)
  int gold = 0, crystal = 0, poison = 0, chest = 0;
  int64_t sumTimer = 0;  // capacity, seconds
  int sumWave = 0;       // the first zone's best wave
  float timeIntervalGold = 0;
  float timeInteralCrystal = 1440;
  bool isFull = false;

  // Recomputes the rates and the capacity from the ticket packs and reads the full time (a store never
  // started starts now). The pass screen calls it when a pack is granted or ends.
  void Setup();
  void BtnClaimReward();
  // What a tick does, at `now` (Unix seconds).
  void Refresh(int64_t now);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Restart(int64_t now);
  void ShowAmounts();
  void ShowTimer();
};

}  // namespace idlefort
