/*
 * Alternates speech and presses using two counters: pointer picks the control to highlight when a
 * speech is dismissed, and steps picks the action when the invisible button is pressed. Each press
 * except the last speaks again, and that speech's dismissal highlights the control for the next
 * press. The counters advance in turn, so a step added to one switch needs its partner in the
 * other.
 */
#include "lobby/TutorialTower.h"

#include "core/Const.h"
#include "core/NpcController.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "lobby/InfomationTower.h"
#include "lobby/UILobby.h"

namespace idlefort {

void TutorialTower::OnCloned(const engine::CloneMap& map) {
  TutorialBase::OnCloned(map);
  infomationTower = map.Map(infomationTower);
  btnUpgradeLevel = map.Map(btnUpgradeLevel);
  btnUpgradeTower = map.Map(btnUpgradeTower);
  uiLobby = map.Map(uiLobby);
}

void TutorialTower::OnFirstShow() {
  GameManager* gm = GameManager::Instance();
  if (gm && SavedStep() < kStepStonesGiven) {
    GameProfile& p = gm->Profile();
    // A balance of 12 becomes 20, while 35 stays 35.
    if (p.GetIntToName(Const::STONE) < kStones) p.SetIntToName(Const::STONE, kStones);
    SaveStep(kStepStonesGiven);
    // The balance was written straight to the profile, so the lobby's text has to be redrawn here.
    if (UILobby* l = uiLobby.Get()) l->SetTextStone();
  }
  Speak("TutTower1");
}

void TutorialTower::TargetLevel() {
  if (engine::GameObject* b = btnUpgradeLevel.Get()) AnimHand(*b);
}

void TutorialTower::TargetUpgrade() {
  if (engine::GameObject* b = btnUpgradeTower.Get()) AnimHand(*b);
}

void TutorialTower::BtnHideNpc() {
  NpcController* npc = _npcController.Get();
  // Returning before pointer++ means an early tap does not use up a target.
  if (npc && !npc->ishide) return;  // the speech is still typing
  HideSpeech();
  switch (pointer++) {
    case 0:
      if (static_cast<size_t>(kTab) < btnBottom.size())
        if (engine::GameObject* tab = btnBottom[kTab].Get()) AnimHand(*tab);
      break;
    case 1: TargetLevel(); break;
    case 2: TargetUpgrade(); break;
    default: break;
  }
}

void TutorialTower::ClickBtn() {
  HideBtn();
  InfomationTower* info = infomationTower.Get();
  switch (steps) {
    case 0:
      if (UILobby* l = uiLobby.Get()) l->BtnItem(kTab);
      Speak("TutTower2");
      break;
    case 1:
      if (GameManager* gm = GameManager::Instance()) gm->Profile().SetIntToName(Const::TUT_TOWER, 1);
      if (info) info->BtnIncreaseStone();
      Speak("TutTower3");
      break;
    case 2:
      if (info) info->BtnUpgarde();
      Finish();
      break;
    default: return;
  }
  ++steps;
}

}  // namespace idlefort
