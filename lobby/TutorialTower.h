#pragma once
// The towers tutorial. On its first showing it tops the stones up to kStones (never lowering a larger
// balance), once per profile: the saved step remembers the gift, so a restarted tutorial gives none.
// It speaks "TutTower1"; each dismissal of a fully typed speech points in turn at tab 1, the shown
// tower's level button, then its star button. Presses: 0 opens tab 1 and speaks "TutTower2"; 1 sets
// "TUT_TOWER", buys a level with stones (InfomationTower::BtnIncreaseStone) and speaks "TutTower3";
// 2 buys a star (InfomationTower::BtnUpgarde) and hides the tutorial.
#include "engine/core/Handle.h"
#include "lobby/TutorialBase.h"

namespace idlefort {

class InfomationTower;
class UILobby;

class TutorialTower : public engine::Cloneable<TutorialTower, TutorialBase> {
public:
  static constexpr int kStones = 20;
  static constexpr int kTab = 1;
  static constexpr int kStepStonesGiven = 1;

  engine::Ref<InfomationTower> infomationTower;
  engine::Ref<engine::GameObject> btnUpgradeLevel, btnUpgradeTower;
  engine::Ref<UILobby> uiLobby;
  int pointer = 0;  // the next speech dismissal's target: tab 1, the level button, the star button

  TutorialTower() { stepKey = "TutTowerStep"; }

  void TargetLevel();
  void TargetUpgrade();
  void ClickBtn() override;
  void BtnHideNpc() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void OnFirstShow() override;
};

}  // namespace idlefort
