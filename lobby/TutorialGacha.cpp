/*
 * Runs one of two scripted tours of the chest screen, chosen at the first showing. Dismissing the
 * speech starts the pointing; after that each press enters ClickBtn, which performs the step's
 * action, points at the next control and raises steps. The saved step is written after a payment
 * and read back to jump ahead by assigning steps directly. The jumps inside StepSecondHalf return
 * before the increment, so the assigned value is the step the next press runs.
 */
#include "lobby/TutorialGacha.h"

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "lobby/GachaController.h"
#include "lobby/PopupReward.h"
#include "lobby/UILobby.h"
#include "lobby/UpgradeChest.h"

namespace idlefort {

void TutorialGacha::OnCloned(const engine::CloneMap& map) {
  TutorialBase::OnCloned(map);
  popupReward = map.Map(popupReward);
  btnX1 = map.Map(btnX1);
  tapOpenChest = map.Map(tapOpenChest);
  btnEquipment = map.Map(btnEquipment);
  btnSell = map.Map(btnSell);
  btnLevel = map.Map(btnLevel);
  BtnProcess = map.Map(BtnProcess);
  btnUpgrade = map.Map(btnUpgrade);
  btnVideo = map.Map(btnVideo);
  gachaController = map.Map(gachaController);
  upgradeChest = map.Map(upgradeChest);
  uiLobby = map.Map(uiLobby);
}

void TutorialGacha::OnFirstShow() {
  GameManager* gm = GameManager::Instance();
  firstHalf = !(gm && gm->Profile().GetTutGacha1());
  // The key must be chosen before any SavedStep or SaveStep call, since both ignore the save while
  // it is empty.
  stepKey = firstHalf ? "TutGachaStep1" : "TutGachaStep2";
  Speak(firstHalf ? "tutGacha1" : "tutGacha2");
}

void TutorialGacha::TargetButtonGacha() {
  if (static_cast<size_t>(kTab) < btnBottom.size()) PointAfter(kPointDelay, btnBottom[kTab]);
}

void TutorialGacha::BtnHideNpc() {
  // Only the first dismissal passes: speeches is 0 then, and 1 or more afterwards.
  if (speeches++ > 0) return;
  HideSpeech();
  if (!firstHalf) {
    // The saved step is not consulted here for the second half; its press 1 does that, once the
    // chest upgrade has been opened.
    TargetButtonGacha();
  } else if (SavedStep() >= kStepRewardTaken) {
    steps = kStepRewardTaken;  // the reward was taken before a restart
    TargetButtonGacha();
  } else {
    StartRoutine(ShowReward());
  }
}

engine::Routine TutorialGacha::ShowReward() {
  co_await engine::WaitSeconds(kPointDelay);
  if (PopupReward* p = popupReward.Get()) {
    // The pop-up is filled and shown before AnimHand measures its claim button.
    p->InitReward(0, kCrystals, 0, kChests, "", "", false);
    p->ShowUi();
  }
  if (engine::GameObject* x = btnX1.Get()) AnimHand(*x);
}

void TutorialGacha::ClickBtn() {
  // Hiding first keeps a quick second press from running the next step before its control has been
  // pointed at.
  HideBtn();
  if (firstHalf) {
    StepFirstHalf();
  } else {
    StepSecondHalf();
  }
}

void TutorialGacha::StepFirstHalf() {
  GachaController* g = gachaController.Get();
  switch (steps) {
    case 0:
      if (PopupReward* p = popupReward.Get()) p->ClaimReward();
      // The saved value 1 is also what steps becomes after this press, so a restart can assign it
      // to steps unchanged.
      SaveStep(kStepRewardTaken);
      TargetButtonGacha();
      break;
    case 1:
      if (UILobby* l = uiLobby.Get()) l->BtnItem(kTab);
      TargetTapopenchets();
      break;
    case 2:
    case 4:
      if (g) g->TutGacha(0, 1, steps == 2 ? 0 : 1);  // a common, then an uncommon helmet
      TargetEquipment();
      break;
    case 3:
      if (g) g->EquipItem();
      TargetTapopenchets();
      break;
    case 5:
      if (g) g->EquipItem();  // the common helmet comes back as the offer
      TargetSell();
      break;
    case 6:
      if (g) g->BuyItem();
      TargetTapopenchets();
      break;
    case 7:
      if (g) g->TutGacha(0, 1, 0);
      TargetSell();
      break;
    case 8:
      if (g) g->BuyItem();
      if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTut1Gacha(1);
      Finish();
      break;
    default: return;
  }
  ++steps;
}

void TutorialGacha::StepSecondHalf() {
  UpgradeChest* u = upgradeChest.Get();
  switch (steps) {
    case 0:
      if (UILobby* l = uiLobby.Get()) l->BtnItem(kTab);
      TargetLevel();
      break;
    case 1: {
      if (GachaController* g = gachaController.Get()) g->ShowUpgradeChest();
      const int saved = SavedStep();
      // The higher step is tested first, because a saved 4 would also pass the test for 3 below
      // and lead back to the upgrade button.
      if (saved >= kStepUpgradeStarted) {
        // Restarted once the upgrade had begun: skip it if it still runs, else there is nothing left.
        if (u && u->isRunUpgrade) {
          // The return skips the increment, so the next press runs case 4.
          steps = kStepUpgradeStarted;
          TargetVideo();
          return;
        }
        if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTutGacha(1);
        Finish();
        return;
      }
      if (saved >= kStepInstalmentPaid) {
        steps = kStepInstalmentPaid;  // restarted once the instalment was paid
        TargetUpgrade();
        return;
      }
      TargetProcess();
      break;
    }
    case 2:
      if (u) {
        u->BtnUpdateProcess();
        // Saved only when the count has reached its limit; short of that, a restart points at the
        // instalment button again.
        if (u->indexProcess >= u->limitProcess) SaveStep(kStepInstalmentPaid);
      }
      TargetUpgrade();
      break;
    case 3:
      if (u) {
        u->BtnUpgrade();
        // Saved only if the upgrade really runs, so a start that did not happen is offered again
        // after a restart.
        if (u->isRunUpgrade) SaveStep(kStepUpgradeStarted);
      }
      TargetVideo();
      break;
    case 4:
      // Must come before SetTutGacha, as setting the flag ends the free use.
      if (u) u->ReducedTimeVideo();  // free while "TutGacha" is unset
      if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTutGacha(1);
      Finish();
      break;
    default: return;
  }
  ++steps;
}

}  // namespace idlefort
