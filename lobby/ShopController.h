#pragma once
// The shop tab: the cards (ItemShop) in a scrolled list, the four fixed packs (ad tickets, stones), and
// the one-time gold-multiplier trial: for a rewarded video ("Video_PackDemo") "XGlod" rises by 2 for
// 4 hours ("TimeDemoStarterPack"); when it ends "DemoDone" is set and the 2 steps are taken off (all of
// the multiplier when it is below 3). The trial's countdown runs on the once-a-second tick.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}

namespace idlefort {

class ItemShop;

class ShopController : public engine::Cloneable<ShopController> {
public:
  std::vector<engine::Ref<ItemShop>> items;
  engine::Ref<engine::ScrollRect> scroll;
  // The shop's contents, shown only while its tab is selected: the play panel in front of the other
  // panels is see-through.
  engine::Ref<engine::GameObject> view;
  engine::Ref<engine::RectTransform> target;  // the scrolled content
  engine::Ref<engine::GameObject> packDemo;   // the trial offer
  engine::Ref<engine::GameObject> speedCard;  // where TargetSpeedTime scrolls
  engine::Ref<engine::Text> timePackDemo;
  engine::Ref<engine::Text> textTicket, textStone1, textStone2, textStone3;
  std::vector<engine::Ref<engine::GameObject>> packButtons;  // origins of the fixed packs' notices

  bool isRunDemo = false;
  int64_t _timeDemo = 0;

  static constexpr const char* KEY_DEMO_DONE = "DemoDone";

  void BuyNewPack(int index);
  void ClaimItemPackNew(int index);
  void BtnStartPackDemo();
  // The trial's end (called by the countdown once its time has passed).
  void EndDemo();
  void TickDemo(int64_t now);
  // Runs CheckItemShop on every card.
  void ReloadShop();
  // Scrolls to the speed-up cards.
  void TargetSpeedTime();

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
