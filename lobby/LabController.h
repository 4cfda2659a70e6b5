#pragma once
// The lab page (the object named "Lab"): the 13 lab rows in three lists and the three research slots.
// Research runs on the wall clock: the lab checks at start and once a second whether a research is
// due, so one that ended while the app was closed finishes when the lobby starts.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class ScrollRect;
}

namespace idlefort {

class FactoryController;
class ItemLab;
class SlotLab;

class LabController : public engine::Cloneable<LabController> {
public:
  engine::Ref<engine::GameObject> listGeneral, listAttack, listDefense;
  engine::Ref<engine::ScrollRect> scroll;
  std::array<engine::Ref<SlotLab>, 3> listSlotLab;
  engine::Ref<FactoryController> factoryController;
  int numberLab = 0;                         // the highest slot shown
  std::vector<engine::Ref<ItemLab>> listItem;  // the rows in table order

  // Every row re-checks its button and redraws.
  void CheckButton();
  // True when a shown slot is free.
  bool CheckSlotLab() const;
  // Shows the next slot, if there is one.
  void AddSlot();
  // Every slot reloads its record.
  void ReloadSlots();
  // Finishes the research that is due (and keeps a clock set back from lengthening one).
  void CheckResearch();
  // Row `index` shows it is researching.
  void Research(int index);

  void Start() override;
  void Update() override;

private:
  engine::Routine RefreshLabValues();
  double sinceCheck_ = 0;
};

}  // namespace idlefort
