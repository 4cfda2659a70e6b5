#pragma once
// One lab row: the lab stat's name, its value now and after the next research, the poison price, the
// research time and the button that starts it in a free slot (LabResearch).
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

class LabController;

class ItemLab : public engine::Cloneable<ItemLab> {
public:
  engine::Ref<engine::Text> nameStats, statsNow, statsNext, poisonText, timerText;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> btnImage;
  const char* btnSpriteLock = "ui/Button_Grey";
  const char* btnSpriteUnlock = "ui/Button_Green";
  engine::Ref<engine::GameObject> max, research;
  std::vector<engine::Ref<engine::GameObject>> listHide;  // [0]: the start button's group
  DataElementLab _data;
  float limit = 0;
  int percent = 0;
  float _coin = 0;
  int _index = 0;
  engine::Ref<LabController> _labController;

  static ItemLab& Build(engine::GameObject& parent, LabController& lab, StatsLab stat);

  void Init(const DataElementLab& data, int index);
  void GetStats();
  void CheckButton();
  void BtnStatIncrease();
  // Redraws after a finished research raised the level.
  void Increase();
  // Shows whether the row is researching now.
  void SetResearch(bool on);

  void OnCreate() override;
};

}  // namespace idlefort
