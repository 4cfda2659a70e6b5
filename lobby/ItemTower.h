#pragma once
// One tower card of the towers screen: the tower's picture at its star tier (a dark silhouette while
// locked), its name, level, bonuses and stars, the equipped mark and the highlight of the shown tower.
#include <array>

#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class DecorativeController;

class ItemTower : public engine::Cloneable<ItemTower> {
public:
  ETower eTower = ETower::TOWER1;
  engine::Ref<engine::GameObject> oSelect, ojClickSelect, ojUnlock, ojLock;
  engine::Ref<engine::Text> nameTower, tAttack, tSpeed, tHealth, levelTower;
  std::array<engine::Ref<engine::GameObject>, 3> OjStar, listStar;
  engine::Ref<engine::Image> towerUnlock, towerLock;
  engine::Ref<DecorativeController> _controller;

  static ItemTower& Build(engine::GameObject& parent, DecorativeController& controller, ETower tower);

  // `towerSelect` is the tower shown in the detail panel (and equipped at start).
  void Init(ETower towerSelect, DecorativeController& controller);
  void Click();
  void Unclick();
  void Equip();
  void UnEquip();

  void OnCreate() override;
};

}  // namespace idlefort
