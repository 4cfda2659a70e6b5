#pragma once
// The settings popup of the automatic opening: the lowest rarity worth keeping, the two stat groups
// and the speed. Starting it hands the filter to the gacha screen and closes the popup.
#include "core/UIBase.h"
#include "data/GachaRules.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class GachaController;

class AutoChest : public engine::Cloneable<AutoChest, UIBase> {
public:
  // Designer-set.
  engine::Ref<GachaController> _gachaController;
  engine::Ref<engine::Text> rarityText;
  engine::Ref<engine::GameObject> checkDk1, checkDk2, checkSpeed;  // the ticks

  ConditionModel model;

  void DropDownRarity(int index);
  void DropDownCondition1_1(int index) { model.condition1_1 = index; }
  void DropDownCondition1_2(int index) { model.condition1_2 = index; }
  void DropDownCondition2_1(int index) { model.condition2_1 = index; }
  void DropDownCondition2_2(int index) { model.condition2_2 = index; }
  void CheckBoxDk1(bool isChecked);
  void CheckBoxDk2(bool isChecked);
  void CheckBoxSpeed(bool isChecked);
  void BtnAutoChest();
  void Refresh();

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
