/*
 * Edits a filter model through the popup's controls and shows it. The setters here change one
 * field and then call Refresh(), which redraws everything from the model, so the widgets hold no
 * state of their own. The four condition drop-downs only store their index, as Refresh() shows
 * none of them.
 */
#include "lobby/AutoChest.h"

#include <algorithm>

#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "lobby/GachaController.h"
#include "lobby/ItemTraining.h"
#include "lobby/Setting.h"

namespace idlefort {

void AutoChest::Start() {
  engine::Ref<AutoChest> self(this);
  // The rarity name is translated text, so it must be built again when the language changes.
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (AutoChest* a = self.Get()) a->Refresh();
  });
  Refresh();
}

void AutoChest::Refresh() {
  if (engine::Text* t = rarityText.Get()) {
    t->text = KSHelper::GetTranslation(gachalook::RarityKey(model.rarity));
    t->color = gachalook::RarityColor(model.rarity);
  }
  if (engine::GameObject* o = checkDk1.Get()) o->SetActive(model.isCondition1);
  if (engine::GameObject* o = checkDk2.Get()) o->SetActive(model.isCondition2);
  if (engine::GameObject* o = checkSpeed.Get()) o->SetActive(model.isSpeed);
}

void AutoChest::DropDownRarity(int index) {
  // An index below 0 becomes the lowest rarity and one past the end the highest, so the name and
  // colour lookups get a rarity in range.
  model.rarity = std::clamp(index, 0, kRarityCount - 1);
  Refresh();
}

void AutoChest::CheckBoxDk1(bool isChecked) {
  model.isCondition1 = isChecked;
  Refresh();
}

void AutoChest::CheckBoxDk2(bool isChecked) {
  model.isCondition2 = isChecked;
  Refresh();
}

void AutoChest::CheckBoxSpeed(bool isChecked) {
  model.isSpeed = isChecked;
  Refresh();
}

void AutoChest::BtnAutoChest() {
  // The model is handed over before the popup closes; with no gacha screen linked, the button just
  // closes it.
  if (GachaController* g = _gachaController.Get()) g->RunAutoGacha(model);
  HideUi();
}

void AutoChest::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  _gachaController = map.Map(_gachaController);
  rarityText = map.Map(rarityText);
  checkDk1 = map.Map(checkDk1);
  checkDk2 = map.Map(checkDk2);
  checkSpeed = map.Map(checkSpeed);
}

}  // namespace idlefort
