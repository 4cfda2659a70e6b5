/*
 * Runs the tower choice: tapping a card previews it, and tapping it again or pressing the button
 * equips it. Three fields carry the state: `eTowerEquiped` is the tower in use, `eTowerSelect` the
 * one whose details are shown, and `eTowerTarget` the one a second tap would equip. Init sets all
 * three to the saved tower, and a successful equip brings them together again. Locks and the saved
 * choice go through a TowerRules built for each call.
 */
#include "lobby/DecorativeController.h"

#include "core/KSHelper.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
#include "data/TowerRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/InfomationTower.h"
#include "lobby/ItemTower.h"
#include "lobby/UILobby.h"

namespace idlefort {

namespace {
// Wraps the event in a type of its own, which is what the runtime's service lookup is asked for.
struct EquipEvent {
  engine::UiEvent<> event;
};
}  // namespace

engine::UiEvent<>& DecorativeController::EQUIP_TOWER() { return engine::Runtime::Get().Service<EquipEvent>().event; }

void DecorativeController::Start() { Init(); }

void DecorativeController::Init() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const ETower equipped = TowerRules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower()).Equipped();
  eTowerSelect = eTowerEquiped = eTowerTarget = equipped;
  for (auto& [t, card] : listItemTower)
    if (ItemTower* c = card.Get()) c->Init(equipped, *this);
  if (InfomationTower* i = infomationTower.Get()) i->InitInfo(equipped, *this);
  SetBtnBtnEquip(true);
  countSelect = 0;
}

void DecorativeController::SetBtnBtnEquip(bool isSelect) {
  // The label is translated at the time of the call, and pressability and sprite are set with it
  // so that the three agree.
  if (engine::Text* t = textEquiped.Get()) t->text = KSHelper::GetTranslation(isSelect ? "Selected" : "Select");
  if (engine::Button* b = btnEquip.Get()) {
    b->interactable = !isSelect;
    if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->sprite = isSelect ? "ui/Button_Grey" : "ui/Button_Green";
  }
}

// Example with TOWER1 equipped and TOWER2 unlocked: the first tap on TOWER2 makes it the target,
// enables the button and moves the details to it. The second tap finds it is already the target
// and equips it.
void DecorativeController::ShowInfomationTower(ETower t) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower());
  if (rules.IsUnlocked(t)) {
    if (t == eTowerEquiped) {
      countSelect = 0;
      SetBtnBtnEquip(true);
    } else if (t == eTowerTarget) {
      // A second tap on the same card equips it.
      countSelect += 1;
      // Set before the call because EquipTower takes no argument and works on `eTowerSelect`.
      eTowerSelect = t;
      EquipTower();
    } else {
      eTowerTarget = t;
      countSelect = 0;
      SetBtnBtnEquip(false);
    }
  } else {
    eTowerTarget = t;
    SetBtnBtnEquip(false);
    // Must follow SetBtnBtnEquip(false), which leaves the button pressable and green; a locked
    // tower keeps the "Select" label but is switched off and grey.
    if (engine::Button* b = btnEquip.Get()) b->interactable = false;
    if (auto* image = btnEquip.Get() ? btnEquip.Get()->gameObject().GetComponent<engine::Image>() : nullptr)
      image->sprite = "ui/Button_Grey";
  }
  if (t != eTowerSelect) {
    // The old card is released while `eTowerSelect` still names it. The field changes next,
    // because ResetItem passes it on to the new card.
    if (auto it = listItemTower.find(eTowerSelect); it != listItemTower.end())
      if (ItemTower* c = it->second.Get()) c->Unclick();
    eTowerSelect = t;
    if (InfomationTower* i = infomationTower.Get()) i->InitInfo(t, *this);
    ResetItem(t);
  }
}

void DecorativeController::EquipTower() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  if (!gm) return;
  TowerRules rules(gm->Profile(), gm->Event().TowerData(), gm->Data().DataTower());
  // A locked tower gives a message, if there is a lobby to show it, and leaves the saved choice
  // alone.
  if (!rules.IsUnlocked(eTowerSelect)) {
    if (l) l->GetText("NotTower", 0);
    return;
  }
  // Equipping the tower already in use ends here, so listeners are not told of a change that did
  // not happen.
  if (eTowerSelect == eTowerEquiped) return;
  rules.Equip(eTowerSelect);
  SetBtnBtnEquip(true);
  // `eTowerEquiped` still holds the previous tower here. Moving the assignment below above this
  // block would clear the mark on the new card and leave the old one marked.
  if (auto it = listItemTower.find(eTowerEquiped); it != listItemTower.end())
    if (ItemTower* c = it->second.Get()) c->UnEquip();
  eTowerEquiped = eTowerTarget = eTowerSelect;
  if (auto it = listItemTower.find(eTowerSelect); it != listItemTower.end())
    if (ItemTower* c = it->second.Get()) c->Equip();
  // Raised last, so listeners find the rules, the fields and the cards already on the new tower.
  EQUIP_TOWER().Invoke();
}

void DecorativeController::ResetItem(ETower t) {
  // Unlike the full Init, this hands the card the selected tower, not the equipped one. A tower
  // with no card in the map is skipped.
  if (auto it = listItemTower.find(t); it != listItemTower.end())
    if (ItemTower* c = it->second.Get()) c->Init(eTowerSelect, *this);
}

}  // namespace idlefort
