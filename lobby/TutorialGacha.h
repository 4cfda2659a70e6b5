#pragma once
// The gacha tutorial, in two halves: the first runs while "Tut1Gach" is unset, the second at a later
// lobby visit while "TutGacha" is unset.
//
// First half: it speaks "tutGacha1"; dismissing the speech shows, 0.3 s later, the reward pop-up with
// 35 crystals and 10 chests (no achievement) and points at its claim button. Presses: 0 takes the
// reward and points at tab 3; 1 opens tab 3 and points at the chest; 2 opens a common helmet
// (GachaController::TutGacha(0, 1, 0)) and points at the equip button; 3 equips it; 4 opens an
// uncommon helmet; 5 equips it (the old one is offered back) and points at the sell button; 6 sells
// the offer; 7 opens a common helmet; 8 sells it, sets "Tut1Gach" and hides the tutorial.
//
// Second half: it speaks "tutGacha2"; dismissing the speech points at tab 3. Presses: 0 opens tab 3
// and points at the chest upgrade button; 1 opens the chest upgrade and points at the instalment
// button; 2 pays one instalment (UpgradeChest::BtnUpdateProcess); 3 starts the timed upgrade
// (BtnUpgrade); 4 takes 30 minutes off it (ReducedTimeVideo, free while "TutGacha" is unset), sets
// "TutGacha" and hides the tutorial.
//
// What a step pays or charges is kept as the saved step of its half, so that a tutorial restarted after
// a quit in its middle never pays the reward again (it goes from the speech straight to tab 3) and never
// pays a second instalment (it goes from the chest upgrade straight to the upgrade or the skip; once
// the upgrade has already ended it only sets "TutGacha").
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "lobby/TutorialBase.h"

namespace idlefort {

class GachaController;
class PopupReward;
class UILobby;
class UpgradeChest;

class TutorialGacha : public engine::Cloneable<TutorialGacha, TutorialBase> {
public:
  static constexpr int kTab = 3;
  static constexpr int kCrystals = 35, kChests = 10;
  static constexpr double kPointDelay = 0.3;
  // Saved steps: the first half's reward taken; the second half's instalment paid, upgrade started.
  static constexpr int kStepRewardTaken = 1;
  static constexpr int kStepInstalmentPaid = 3, kStepUpgradeStarted = 4;

  engine::Ref<PopupReward> popupReward;
  engine::Ref<engine::GameObject> btnX1;         // the reward pop-up's claim button
  engine::Ref<engine::GameObject> tapOpenChest;  // the gacha screen's open button
  engine::Ref<engine::GameObject> btnEquipment, btnSell;  // the offer's equip and sell buttons
  engine::Ref<engine::GameObject> btnLevel;      // the gacha screen's chest upgrade button
  engine::Ref<engine::GameObject> BtnProcess, btnUpgrade, btnVideo;  // the chest upgrade's buttons
  engine::Ref<GachaController> gachaController;
  engine::Ref<UpgradeChest> upgradeChest;
  engine::Ref<UILobby> uiLobby;
  bool firstHalf = true;  // decided at the first showing
  int speeches = 0;       // dismissed speeches

  void ClaimX1() { PointAfter(kPointDelay, btnX1); }
  void TargetButtonGacha();
  void TargetTapopenchets() { PointAfter(kPointDelay, tapOpenChest); }
  void TargetEquipment() { PointAfter(kPointDelay, btnEquipment); }
  void TargetSell() { PointAfter(kPointDelay, btnSell); }
  void TargetLevel() { PointAfter(kPointDelay, btnLevel); }
  void TargetProcess() { PointAfter(kPointDelay, BtnProcess); }
  void TargetUpgrade() { PointAfter(kPointDelay, btnUpgrade); }
  void TargetVideo() { PointAfter(kPointDelay, btnVideo); }

  void ClickBtn() override;
  void BtnHideNpc() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void OnFirstShow() override;

private:
  engine::Routine ShowReward();
  void StepFirstHalf();
  void StepSecondHalf();
};

}  // namespace idlefort
