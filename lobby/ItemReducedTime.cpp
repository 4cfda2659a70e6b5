/*
 * Moves a counter between zero and the owned speed-up items, measured against the time left on an
 * upgrade chest. Init comes first, because it reads the owned count and picks the suggested amount
 * that AddItem and RemoveItem then change. These three end in SetText, which derives labels and
 * button states from the counts. BtnReducedTime takes the chosen items from the profile, passes
 * the same number to the chest and hides the popup.
 */
#include "lobby/ItemReducedTime.h"

#include <algorithm>
#include <string>

#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/UpgradeChest.h"

namespace idlefort {

namespace {

// A missing chest counts as no time left, so Init then suggests zero and AddItem adds nothing.
int64_t Left(const engine::Ref<UpgradeChest>& u) {
  const UpgradeChest* chest = u.Get();
  return chest ? chest->TimeLeft() : 0;
}

}  // namespace

void ItemReducedTime::Init() {
  GameManager* gm = GameManager::Instance();
  numberOfItems = 0;
  maxItems = 0;
  sumItems = gm ? gm->Profile().GetSlItemSpeedTimer() : 0;
  const int64_t left = Left(upgradeChest);
  // The fewest items that finish the upgrade, if the items owned can.
  for (int i = 0; i <= sumItems; ++i)
    if (left <= static_cast<int64_t>(i) * UpgradeChest::kSkipSeconds) {
      // With 1800 seconds per item and 4000 left, i = 3 is the first that suffices (5400). With
      // only two items owned the loop runs out and both counts stay 0.
      numberOfItems = maxItems = i;
      break;
    }
  SetText();
}

void ItemReducedTime::SetText() {
  if (engine::Text* t = slItemText.Get()) t->text = std::to_string(numberOfItems) + "/" + std::to_string(sumItems);
  if (engine::Text* t = textTimeUseSpeed.Get())
    t->text = KSHelper::GetTranslation("popupgachaupgradechest") + " " +
              KSHelper::CovertSecond(numberOfItems * static_cast<int>(UpgradeChest::kSkipSeconds));
  if (engine::Button* b = btn.Get()) b->interactable = numberOfItems != 0;
  engine::Button* add = btnAdd.Get();
  engine::Button* sub = btnSub.Get();
  if (sumItems <= 0) {
    if (add) add->interactable = false;
    if (sub) sub->interactable = false;
  } else if (numberOfItems > 0) {
    if (sub) sub->interactable = true;
    // When the owned items can't finish the upgrade, maxItems is 0 and only sumItems limits the
    // count here.
    if (add) add->interactable = numberOfItems != maxItems && numberOfItems < sumItems;
  } else {
    if (sub) sub->interactable = false;
    if (add) add->interactable = true;
  }
}

void ItemReducedTime::AddItem() {
  if (Left(upgradeChest) <= static_cast<int64_t>(numberOfItems) * UpgradeChest::kSkipSeconds) return;
  if (numberOfItems < sumItems) ++numberOfItems;
  SetText();
}

void ItemReducedTime::RemoveItem() {
  if (numberOfItems > 0) --numberOfItems;
  SetText();
}

void ItemReducedTime::BtnReducedTime() {
  GameManager* gm = GameManager::Instance();
  if (!gm || numberOfItems <= 0) return;
  // The cap uses the profile's present count, not the sumItems read in Init, so no more is taken
  // than is owned now.
  const int n = std::min(numberOfItems, gm->Profile().GetSlItemSpeedTimer());
  if (n <= 0) return;
  gm->Profile().AddSlItemSpeedTimer(-n);
  if (UpgradeChest* u = upgradeChest.Get()) u->Skip(n);
  numberOfItems = 0;
  HideUi();
}

void ItemReducedTime::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  upgradeChest = map.Map(upgradeChest);
  slItemText = map.Map(slItemText);
  textTimeUseSpeed = map.Map(textTimeUseSpeed);
  btn = map.Map(btn);
  btnAdd = map.Map(btnAdd);
  btnSub = map.Map(btnSub);
}

}  // namespace idlefort
