#pragma once
// The egg exchange's confirm pop-up: a slider picks how many eggs to trade (1 up to the smaller of the
// eggs held and the exchange's limit), the label shows eggs and what they give, and the confirm button
// trades them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace idlefort {

class ThanksGivingController;

class EggExchange : public engine::Cloneable<EggExchange> {
public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> textValue;
  engine::Ref<engine::Image> icon;
  engine::Ref<ThanksGivingController> controller;

  int type = 0;  // 0 crystals, 1 gold, 2 poison
  int max = 0;
  int eggs = 1;  // the eggs the slider picks now

  // Eggs for a slider value in [0, 1] with `max` eggs allowed: floor(value * max) + 1, within 1..max.
  static int EggsFor(float value, int max);

  void Init(int exchangeType);
  void ChageEgg();
  void Close();
  void OnSlider(float value);

  void OnCloned(const engine::CloneMap& map) override;

private:
  void ShowValue();
};

}  // namespace idlefort
