/*
 * Leads the player through the first research by doing the real action behind each press. ClickBtn
 * runs the action for the current value of steps, points at the next target and then advances
 * steps. The saved step matters only for the slot purchase, the one action that must not be
 * repeated after a restart.
 */
#include "lobby/TotorialLab.h"

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "engine/ui/Button.h"
#include "lobby/ItemLab.h"
#include "lobby/LabController.h"
#include "lobby/SlotLab.h"
#include "lobby/UILobby.h"
#include "lobby/UpgradeController.h"

namespace idlefort {

void TotorialLab::OnCloned(const engine::CloneMap& map) {
  TutorialBase::OnCloned(map);
  btnTabLab = map.Map(btnTabLab);
  btnNewSlotLab = map.Map(btnNewSlotLab);
  upgradeController = map.Map(upgradeController);
  slotLab = map.Map(slotLab);
  labController = map.Map(labController);
  uiLobby = map.Map(uiLobby);
}

void TotorialLab::OnFirstShow() { Speak("tutLab"); }

void TotorialLab::BtnHideNpc() {
  HideSpeech();
  if (static_cast<size_t>(kTab) < btnBottom.size()) PointAfter(kPointDelay, btnBottom[kTab]);
}

void TotorialLab::TargetBtnNewSlotLab() { PointAfter(kPointDelay, btnNewSlotLab); }

// Null when there is no lab controller or its list has fewer than two rows; the callers then skip
// the pointing or the research.
ItemLab* TotorialLab::Row() const {
  LabController* lab = labController.Get();
  if (!lab || static_cast<size_t>(kRow) >= lab->listItem.size()) return nullptr;
  return lab->listItem[static_cast<size_t>(kRow)].Get();
}

void TotorialLab::TargetProcess() {
  ItemLab* row = Row();
  engine::Button* b = row ? row->btn.Get() : nullptr;
  if (b) PointAfter(kPointDelay, b->gameObject().ref());
}

void TotorialLab::ClickBtn() {
  HideBtn();
  switch (steps) {
    case 0:
      if (UILobby* l = uiLobby.Get()) l->BtnItem(kTab);
      PointAfter(kPointDelay, btnTabLab);
      break;
    case 1:
      if (UpgradeController* u = upgradeController.Get()) u->ClickTab(kLabPage);
      if (SavedStep() >= kStepSlotOpened) {
        // Jumps from step 1 to step 3 and returns, because the increment at the end would make it
        // 4, which no case handles.
        steps = kStepSlotOpened;  // the slot was opened before a restart
        TargetProcess();
        return;
      }
      TargetBtnNewSlotLab();
      break;
    case 2:
      if (SlotLab* s = slotLab.Get()) {
        s->BtnAddSlotLab();
        // BtnAddSlotLab can fail, for example for lack of crystals, so the step is saved only once
        // the slot's record is no longer locked.
        if (s->_data.status != 0) SaveStep(kStepSlotOpened);
      }
      TargetProcess();
      break;
    case 3:
      if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTutLab(1);
      if (ItemLab* row = Row()) row->BtnStatIncrease();
      Finish();
      break;
    default: return;
  }
  ++steps;
}

}  // namespace idlefort
