#pragma once
// The speed-up item popup of the chest upgrade: choose how many items ("SlItemSpeedTimer") to use,
// 30 minutes each. It opens with the fewest items that finish the upgrade chosen (when the items
// owned can finish it).
#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}

namespace idlefort {

class UpgradeChest;

class ItemReducedTime : public engine::Cloneable<ItemReducedTime, UIBase> {
public:
  // Designer-set.
  engine::Ref<UpgradeChest> upgradeChest;
  engine::Ref<engine::Text> slItemText, textTimeUseSpeed;
  engine::Ref<engine::Button> btn, btnAdd, btnSub;

  int numberOfItems = 0, sumItems = 0, maxItems = 0;

  void Init();
  void AddItem();
  void RemoveItem();
  void BtnReducedTime();
  void SetText();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
