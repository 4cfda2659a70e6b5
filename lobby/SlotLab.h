#pragma once
// One lab research slot: locked (crystals open it), free, or researching with its countdown on the
// wall clock and the video speed-up of 30 minutes.
#include <array>
#include <cstdint>

#include "data/PlayerRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class LabController;

class SlotLab : public engine::Cloneable<SlotLab> {
public:
  std::array<engine::Ref<engine::GameObject>, 3> status;  // locked, free, researching
  engine::Ref<engine::Text> nameState, now, next, time, price;
  engine::Ref<engine::Image> sliderTime;
  int priceSlot = 0;
  engine::Ref<LabController> LabController_;

  int indexStatus = 0;
  SlotLabElement _data;
  int _index = 0;
  int64_t sumTime = 0;
  bool isTimeRun = false;

  static SlotLab& Build(engine::GameObject& parent, LabController& lab, int index, float x);

  // Loads the slot's record and shows its state.
  void Init(int index);
  void BtnAddSlotLab();
  void BtnVideo();

  void OnCreate() override;
  void Update() override;

private:
  void ShowStatus(int s);
  void Redraw();
};

}  // namespace idlefort
