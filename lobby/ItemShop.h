#pragma once
// One shop card: a pack (granted when pressed), a one-time card (hidden once granted), the no-ads card,
// or the free crystal bundle, which counts down to its refill time ("TimeFreeCrystal") and then shows
// its shine and dots until it is taken, when it counts 4 hours again. Grants go through ShopPurchase.
#include <cstdint>
#include <vector>

#include "core/StaticEvent.h"
#include "data/ShopTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

namespace idlefort {

class ItemShop : public engine::Cloneable<ItemShop> {
public:
  ShopCardDef def;
  engine::Ref<engine::Text> goldText, crystalText, chestText, speedTimeText, priceText;
  engine::Ref<engine::GameObject> titleItem, shine;
  std::vector<engine::Ref<engine::GameObject>> listNoti;
  engine::Ref<engine::Button> btnClaim;

  bool isFree = false;
  int64_t _timer = 0;  // the free bundle's refill time, Unix seconds
  bool isSetTimeDone = false, isClaimFree = false;

  // Raised when the no-ads card is granted.
  static StaticEvent& EV_BuyNoAds();

  void BtnBuy();
  // Hides a one-time card already granted (and the no-ads card's title with it).
  void CheckItemShop();
  // The free bundle's countdown or claim label at `now`.
  void Refresh(int64_t now);

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void ShowReady(bool ready);
};

}  // namespace idlefort
