#pragma once
// One permanent stat row of the factory: the stat's name, its value now and after the next level (with
// the equipment and lab bonuses), the gold price of that level and the button that buys it. The
// numbers come from PermanentStats, on the same levels the battle starts from.
#include <string_view>
#include <vector>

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

class ItemStatsLobby : public engine::Cloneable<ItemStatsLobby> {
public:
  engine::Ref<engine::Text> nameStats, statsNow, statsNext, gold;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> btnImage;
  const char* btnSpriteLock = "ui/Button_Grey";
  const char* btnSpriteUnlock = "ui/Button_Green";
  engine::Ref<engine::GameObject> max;
  std::vector<engine::Ref<engine::GameObject>> listHide;

  DataElement _data;
  float limit = 0;
  int percent = 0;
  float _coin = 0;  // the next level's price after the lab's discount
  float lab = 0;    // the lab value that applies to this stat
  float value = 0;  // the value now, as shown

  // A row under `parent`, its widgets made and wired; Init sets it up.
  static ItemStatsLobby& Build(engine::GameObject& parent, GameStats stat);

  // "idle" for rows built at the start, "anim" for rows an unlock adds (they grow in).
  void Init(const DataElement& data, std::string_view anim);
  void CheckButton();
  void GetStats();
  void SetLabRunComplete();
  void BtnStatIncrease();

  void OnCreate() override;

private:
  int Level() const;
  float Equipment() const;
};

}  // namespace idlefort
