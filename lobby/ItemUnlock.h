#pragma once
// A factory panel's unlock offer: its name, title and gold price; buying it raises the panel's unlock
// count by one and the factory adds the rows that open at the new count.
#include "data/StatTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class FactoryController;

class ItemUnlock : public engine::Cloneable<ItemUnlock> {
public:
  engine::Ref<engine::Text> name, title, gold;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> btnImage, bgImage;
  const char* unlockBtn = "ui/Button_Yellow";
  const char* lockBtn = "ui/Button_Grey";
  const char* unlockBg = "ui/Panel";
  const char* lockBg = "ui/Panel_Dark";
  ETable _table = ETable::Attack_Panel;
  DataUnlockElement _data;
  engine::Ref<FactoryController> _factory;

  static ItemUnlock& Build(engine::GameObject& parent, ETable table, FactoryController& factory);

  void Init(ETable table, const DataUnlockElement& data);
  void CheckGold();
  void ClickBtn();

  void OnCreate() override;

private:
  void RedrawTexts();
};

}  // namespace idlefort
