/*
 * Connects the daily shop's slots on screen with ShopDailyModel, which holds the day's rows and
 * the used counts. Opening the screen loads the model and fills the slots. A press goes through
 * BtnBuy, with a video first where the slot asks for one, to AcTionBuy, which has the model take
 * and pay the row and then shows the result.
 */
#include "lobby/ShopDaily.h"

#include <string>

#include "core/Const.h"
#include "data/GameProfile.h"
#include "data/ShopTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/GameManager.h"
#include "lobby/ItemDailyShop.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

void ShopDaily::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (auto& i : items) i = map.Map(i);
  // The model is held by a shared pointer, so a clone would otherwise work on the same one;
  // without it, the clone makes its own in GetData.
  model_.reset();
}

void ShopDaily::Start() { GetData(); }

void ShopDaily::ShowUi() {
  GetData();  // a new UTC day since the last opening draws anew
  UIBase::ShowUi();
}

void ShopDaily::GetData() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (!model_) model_ = std::make_shared<ShopDailyModel>(gm->Store(), DailyShopRows());
  model_->GetData(WallClock::Now(), runtime().random());
  Fill();
}

void ShopDaily::Fill() {
  if (!model_) return;
  // Bounded by both the slots of the shop and the items on screen, so a shorter list is filled as
  // far as it goes.
  for (int i = 0; i < kDailyShopSlots && i < static_cast<int>(items.size()); ++i) {
    ItemDailyShop* item = items[static_cast<size_t>(i)].Get();
    if (!item) continue;
    item->InitInfo(model_->Row(i), SlotType(i), i);
    item->InitBtn(model_->data.used[static_cast<size_t>(i)]);
  }
}

void ShopDaily::BtnBuy(int index) {
  GameManager* gm = GameManager::Instance();
  // Tested before the video, so that none is shown for a slot that cannot be taken. Take decides
  // again afterwards, as the slot may have changed while the video ran.
  if (!gm || !model_ || !model_->CanTake(index)) return;
  if (SlotType(index) != ETypePack::ADS) return AcTionBuy(index);
  engine::Ref<ShopDaily> self(this);
  gm->GetVideo(AdAction(gameObject(), [self, index] {
                 if (ShopDaily* s = self.Get()) s->AcTionBuy(index);
               }),
               std::string(Const::VIDEO_ADS_SHOPDAILY), true);
}

void ShopDaily::AcTionBuy(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !model_) return;
  if (!model_->Take(index, &gm->Profile())) return;
  ItemDailyShop* item = index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].Get() : nullptr;
  if (item) item->InitBtn(model_->data.used[static_cast<size_t>(index)]);
  // The row is already paid at this point; what follows only shows it, so a missing lobby or item
  // costs the player nothing.
  UILobby* lobby = UILobby::Instance();
  if (!lobby) return;
  const ShopDailyElement& row = model_->Row(index);
  switch (row.typeitem) {
    case TypeItem::COIN:
    case TypeItem::POISON:
    case TypeItem::CRYSTAL:
      if (item) lobby->GetAnimFly(row.typeitem, row.value, item->gameObject());
      break;
    case TypeItem::STONE: lobby->GetText("StoneGame", row.value); break;
    case TypeItem::TICKET: lobby->GetText("ticketNoti", row.value); break;
    default: break;
  }
  lobby->GetAsset(true);
}

}  // namespace idlefort
