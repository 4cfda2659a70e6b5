#pragma once
// The towers screen: the eleven tower cards, the detail panel of the tower last tapped, and the equip
// button. The equipped tower ("SelectTower") and its record are what the next battle uses.
#include <map>

#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}

namespace idlefort {

class InfomationTower;
class ItemTower;

class DecorativeController : public engine::Cloneable<DecorativeController> {
public:
  engine::Ref<InfomationTower> infomationTower;
  std::map<ETower, engine::Ref<ItemTower>> listItemTower;
  engine::Ref<engine::Text> textEquiped;
  engine::Ref<engine::Button> btnEquip;
  ETower eTowerSelect = ETower::TOWER1, eTowerEquiped = ETower::TOWER1, eTowerTarget = ETower::TOWER1;
  int countSelect = 0;

  // Raised after a tower is equipped (the gacha screen listens).
  static engine::UiEvent<>& EQUIP_TOWER();

  // Rebuilds every card and the panel from the saved state (also after a tower is granted).
  void Init();
  void ShowInfomationTower(ETower t);
  void EquipTower();
  // The equip button: "Selected" and not pressable, or "Select" and pressable.
  void SetBtnBtnEquip(bool isSelect);
  void ResetItem(ETower t);

  void Start() override;
};

}  // namespace idlefort
