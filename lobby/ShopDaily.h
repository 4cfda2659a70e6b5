#pragma once
// The daily shop: nine slots drawn per UTC day (ShopDailyModel over "DATA_DAILY_SHOP"), read or drawn
// when the screen opens. The free and pack slots are taken at once; a video slot after a rewarded video
// ("Video_ads_shopdaily") asked of the ad layer directly, so a running ticket pack never replaces it.
// Each take is counted, saved and paid in one store transaction.
#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "data/DailyShop.h"
#include "engine/core/Handle.h"

namespace idlefort {

class ItemDailyShop;

class ShopDaily : public engine::Cloneable<ShopDaily, UIBase> {
public:
  std::vector<engine::Ref<ItemDailyShop>> items;  // the nine slots, in slot order

  // Reads or draws today's shop and fills the slots.
  void GetData();
  void BtnBuy(int index);
  // One take of slot `index` (after its video, for a video slot).
  void AcTionBuy(int index);
  const ShopDailyModel* Model() const { return model_.get(); }

  void ShowUi() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Fill();
  std::shared_ptr<ShopDailyModel> model_;  // made at the first opening
};

}  // namespace idlefort
