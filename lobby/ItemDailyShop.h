#pragma once
// One slot of the daily shop: its row's icon and amount, "Free" on the free slot or a video mark on the
// video slots (a price on the pack slots), and its takes as "used/allowed"; the button works while takes
// are left.
#include "data/DailyShop.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class ShopDaily;

class ItemDailyShop : public engine::Cloneable<ItemDailyShop> {
public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> value, iap, soLuong;
  engine::Ref<engine::GameObject> ads;  // the video mark
  engine::Ref<engine::Button> btn;
  engine::Ref<ShopDaily> shopDaily;
  ETypePack type = ETypePack::FREE;
  int index = 0;
  ShopDailyElement _data;

  void InitInfo(const ShopDailyElement& data, ETypePack type, int index);
  void InitBtn(int turn);
  void BtnBuy();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
