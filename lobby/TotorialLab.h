#pragma once
// The lab tutorial. It speaks "tutLab"; dismissing the speech points, 0.3 s later, at tab 0. Presses:
// 0 opens tab 0 and points at the lab's tab button; 1 opens the lab (UpgradeController::ClickTab(1))
// and points at lab slot 0's unlock button; 2 opens slot 0 for crystals (SlotLab::BtnAddSlotLab) and
// points at lab row 1's start button; 3 starts row 1's research (ItemLab::BtnStatIncrease), sets
// "TutLab" and hides the tutorial.
//
// The slot's charge is kept as the saved step: a tutorial restarted after a quit once the slot is open
// goes from the lab's tab straight to row 1, never pressing an unlock again (the next locked slot
// would charge a second time).
#include "engine/core/Handle.h"
#include "lobby/TutorialBase.h"

namespace idlefort {

class ItemLab;
class LabController;
class SlotLab;
class UILobby;
class UpgradeController;

class TotorialLab : public engine::Cloneable<TotorialLab, TutorialBase> {
public:
  static constexpr int kTab = 0, kLabPage = 1, kSlot = 0, kRow = 1;
  static constexpr int kStepSlotOpened = 3;
  static constexpr double kPointDelay = 0.3;

  engine::Ref<engine::GameObject> btnTabLab;      // the upgrade screen's lab tab button
  engine::Ref<engine::GameObject> btnNewSlotLab;  // slot 0's unlock button
  engine::Ref<UpgradeController> upgradeController;
  engine::Ref<SlotLab> slotLab;
  engine::Ref<LabController> labController;  // its row 1 is the one researched
  engine::Ref<UILobby> uiLobby;

  TotorialLab() { stepKey = "TutLabStep"; }

  void TargetBtnNewSlotLab();
  void TargetProcess();
  void ClickBtn() override;
  void BtnHideNpc() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void OnFirstShow() override;

private:
  ItemLab* Row() const;
};

}  // namespace idlefort
