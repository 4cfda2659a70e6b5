#pragma once
// The comparison popup: the worn piece (left) beside the offer (right), with the take and sell buttons
// and the sale confirmation.
#include <vector>

#include "core/UIBase.h"
#include "data/PlayerGacha.h"

namespace idlefort {

class ItemTraining;

class TrainingGround : public engine::Cloneable<TrainingGround, UIBase> {
public:
  // Designer-set.
  engine::Ref<ItemTraining> oldEquipment, newEquipment;

  void InitTraining(const PlayerGacha& oldEq, const PlayerGacha& newEq, const std::vector<int>& compareStats);
  void HidePopup();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
