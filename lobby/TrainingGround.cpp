/*
 * Fills the two sides of the equipment comparison and hides the popup.
 */
#include "lobby/TrainingGround.h"

#include "engine/core/GameObject.h"
#include "lobby/ItemTraining.h"

namespace idlefort {

void TrainingGround::InitTraining(const PlayerGacha& oldEq, const PlayerGacha& newEq, const std::vector<int>& compareStats) {
  // Only the new piece receives compareStats; the old one gets an empty list, and the last
  // argument tells the two sides apart.
  if (ItemTraining* c = oldEquipment.Get()) c->InitItemTraning(oldEq, {}, true);
  if (ItemTraining* c = newEquipment.Get()) c->InitItemTraning(newEq, compareStats, false);
}

void TrainingGround::HidePopup() { HideUi(); }

void TrainingGround::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  oldEquipment = map.Map(oldEquipment);
  newEquipment = map.Map(newEquipment);
}

}  // namespace idlefort
