#pragma once
// The chest upgrade popup. A level is raised in two phases: min(level + 1, 5) instalments of the row's
// `price` crystals ("percentProcessChest"), then a timed upgrade of the row's `cooldown` minutes
// ("isUpgradeChest", its end in "timeUpgradeChest", Unix seconds on WallClock). Once the end is
// reached (time left <= 0 s, in the frame check and the evaluation alike) the level rises by one. A
// video or a speed-up item ("SlItemSpeedTimer") takes 30 minutes off. The last row of DataGacha is the
// highest level: only its title shows, and neither an instalment nor an upgrade can be started there.
#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class GachaController;
class ItemReducedTime;

class UpgradeChest : public engine::Cloneable<UpgradeChest, UIBase> {
public:
  static constexpr int64_t kSkipSeconds = 1800;
  static constexpr int kMaxInstalments = 5;

  // --- designer-set
  std::vector<engine::Ref<engine::Text>> textNow, textNext;  // 0: the level title; k: rarity k - 1
  engine::Ref<engine::GameObject> timerObject, ProcessObject, btnIncreaseTime, uiLevelUp, IconAds, panelLevels;
  engine::Ref<engine::Text> timerText, priceProcess, PercentText, SumItem, textLevel, textLevelUp;
  engine::Ref<engine::Image> Progress, SilderTimer;
  engine::Ref<engine::Button> buttonProcess, buttonUpgrade, buttonVideo, buttonItem;
  engine::Ref<ItemReducedTime> itemReducedTime;
  engine::Ref<GachaController> _gachaController;

  // --- state
  int64_t _timer = 0;  // end of the timed upgrade
  int indexLelvel = 0;
  int CooldownUpgrade = 0;  // minutes
  int redCrystal = 0;       // crystals per instalment
  int64_t _timeProcess = 0;
  int limitProcess = 1, indexProcess = 0;
  bool isRunUpgrade = false;

  void SetupUpgrade();
  void InitUpgradeChest();
  void SetupProcess();
  void BtnUpdateProcess();
  void BtnUpgrade();
  void ReducedTimeVideo();
  void ReducedTimeItem();
  void ReducedTime();
  void TargetItemSpeed();
  // Takes `times` x 30 minutes off the running upgrade.
  void Skip(int times = 1);
  // Seconds left of the running upgrade (at the lobby's wall clock).
  int64_t TimeLeft() const;
  bool AtLastRow() const;

  void ShowUi() override;
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void RefreshButtons();
  void Translate();
  bool started_ = false;
};

}  // namespace idlefort
