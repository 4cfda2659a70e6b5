/*
 * Draws one daily shop slot and passes its press on to ShopDaily under the slot's index. InitInfo
 * has to come before InitBtn, which reads the allowed number of takes from the entry stored there.
 */
#include "lobby/ItemDailyShop.h"

#include <string>

#include "core/EnumNames.h"
#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/ShopDaily.h"

namespace idlefort {

void ItemDailyShop::OnCloned(const engine::CloneMap& map) {
  icon = map.Map(icon);
  value = map.Map(value);
  iap = map.Map(iap);
  soLuong = map.Map(soLuong);
  ads = map.Map(ads);
  btn = map.Map(btn);
  shopDaily = map.Map(shopDaily);
}

void ItemDailyShop::InitInfo(const ShopDailyElement& data, ETypePack t, int i) {
  _data = data;
  type = t;
  index = i;
  if (engine::Image* im = icon.Get()) im->sprite = "icon/Icon_" + std::string(ToName(data.typeitem));
  if (engine::Text* v = value.Get()) v->text = "x" + std::to_string(data.value);
  if (engine::GameObject* a = ads.Get()) a->SetActive(t == ETypePack::ADS);
  if (engine::Text* p = iap.Get()) {
    p->gameObject().SetActive(t != ETypePack::ADS);
    // Two cases share this text: the free slot reads "Free", and other slots without a video use
    // the pack wording.
    p->text = KSHelper::GetTranslation(t == ETypePack::FREE ? "Free" : "DailyShop_Pack");
  }
}

void ItemDailyShop::InitBtn(int turn) {
  if (engine::Text* s = soLuong.Get()) s->text = std::to_string(turn) + "/" + std::to_string(_data.reman);
  // With 3 takes allowed, turn 2 shows "2/3" and still works; turn 3 shows "3/3" and switches the
  // button off.
  if (engine::Button* b = btn.Get()) b->interactable = turn < _data.reman;
}

void ItemDailyShop::BtnBuy() {
  if (ShopDaily* s = shopDaily.Get()) s->BtnBuy(index);
}

}  // namespace idlefort
