/*
 * Fills the battle pass ladder and the pass offer from stored progress. Each method builds a fresh
 * BattlePass view over the store, profile and table, so nothing about level or passes is cached
 * here. SetupList() creates and fills the rows, CheckBtnPack() redraws the offer, and both run
 * again after a purchase. Showing the screen fills the rows before scrolling, because the scroll
 * position depends on them.
 */
#include "lobby/BattlePassController.h"

#include <algorithm>

#include "core/KSHelper.h"
#include "data/BattlePass.h"
#include "data/DataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/BattlePassUI.h"
#include "lobby/ItemBattlePass.h"
#include "lobby/ShopPurchase.h"

namespace idlefort {

void BattlePassController::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  item = map.Map(item);
  parentItem = map.Map(parentItem);
  scroll = map.Map(scroll);
  BuyPass = map.Map(BuyPass);
  PackPass = map.Map(PackPass);
  goldPack = map.Map(goldPack);
  premiumPack = map.Map(premiumPack);
  image = map.Map(image);
  text = map.Map(text);
  battlePassUI = map.Map(battlePassUI);
  for (auto& r : listItem) r = map.Map(r);
}

void BattlePassController::SetupList() {
  GameManager* gm = GameManager::Instance();
  engine::GameObject* tmpl = item.Get();
  engine::GameObject* parent = parentItem.Get();
  if (!gm || !tmpl || !parent) return;
  const DataBattlePass& data = gm->Data().DataBattlePass();
  const BattlePass pass(gm->Store(), gm->Profile(), data);
  const int count = pass.RowsShown();
  const int s = pass.Level().level;
  engine::Ref<BattlePassController> self(this);
  // Only the shortfall is cloned, so existing rows keep their listeners and calling this again
  // adds no duplicates.
  while (static_cast<int>(listItem.size()) < count) {
    engine::GameObject& row = runtime().Clone(*tmpl, parent);
    row.SetActive(true);
    // List order and screen order are opposite: rows added as 0, 1, 2 stand as 2, 1, 0 from top to
    // bottom, while listItem[i] still matches entry i of the table.
    row.SetAsFirstSibling();  // the highest level on top
    ItemBattlePass* r = row.GetComponent<ItemBattlePass>();
    // A template without the row component ends the whole set-up; going on would never lengthen
    // the list and the loop would not end.
    if (!r) return;
    r->controller = engine::Ref<BattlePassController>(this);
    // The template's buttons have no listeners: each row's own are added here.
    engine::Ref<ItemBattlePass> rowRef(r);
    // The handle is captured by value, so a click looks the row up again rather than trusting a
    // pointer from creation time.
    if (engine::Button* b = r->btnClaimFree.Get()) b->onClick.AddListener([rowRef] {
      if (ItemBattlePass* x = rowRef.Get()) x->ClaimFree();
    });
    if (engine::Button* b = r->btnClaimGold.Get()) b->onClick.AddListener([rowRef] {
      if (ItemBattlePass* x = rowRef.Get()) x->ClaimGold();
    });
    listItem.emplace_back(r);
  }
  for (int i = 0; i < static_cast<int>(listItem.size()); ++i) {
    ItemBattlePass* r = listItem[static_cast<size_t>(i)].Get();
    if (!r) continue;
    // Surplus rows are hidden, not destroyed: if 40 exist and 30 are to be shown, rows 30 to 39
    // are switched off and can come back later.
    r->gameObject().SetActive(i < count);
    // The table needs at least as many entries as RowsShown() reports, since the index is not
    // checked here.
    if (i < count) r->InitItem(i, s, data.Data[static_cast<size_t>(i)]);
  }
  // The layout is rebuilt at once, so the content already counts the new rows when ShowUi() goes
  // on to scroll.
  if (auto* layout = parent->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
}

void BattlePassController::ScrollToLevel() {
  GameManager* gm = GameManager::Instance();
  engine::ScrollRect* sc = scroll.Get();
  if (!gm || !sc) return;
  const BattlePass pass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass());
  // The row of the player's level a little above the bottom edge, with the row below it in view.
  const int span = std::max(pass.RowsShown() - kRowsInView, 1);
  sc->SetVerticalNormalizedPosition(std::clamp(static_cast<float>(pass.Level().level - 1) / static_cast<float>(span), 0.0f, 1.0f));
}

void BattlePassController::ShowUi() {
  // Rows and offer are brought up to date before the base class shows the screen, so old values do
  // not appear first.
  SetupList();
  CheckBtnPack();
  UIBase::ShowUi();
  ScrollToLevel();
  RefreshLevel();
}

void BattlePassController::RefreshLevel() {
  if (BattlePassUI* ui = battlePassUI.Get()) ui->SetupLevelBattlePass();
}

void BattlePassController::CheckBtnPack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const BattlePass pass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass());
  const bool gold = pass.HasGoldPass(), premium = pass.HasPremiumPass();
  if (engine::Button* b = goldPack.Get()) b->interactable = !gold;
  if (engine::Button* b = premiumPack.Get()) b->interactable = !premium;
  // Premium is tested first, so a player holding both passes gets look 2. The same index picks the
  // sprite and the text key, so both arrays must keep the order none, gold, premium.
  const int look = premium ? 2 : gold ? 1 : 0;
  if (engine::Image* i = image.Get()) i->sprite = listSprite[look];
  static constexpr const char* kKeys[] = {"BuyPass", "GoldPass", "PremiumPass"};
  if (engine::Text* t = text.Get()) t->text = KSHelper::GetTranslation(kKeys[look]);
}

void BattlePassController::ShowPack() {
  GameManager* gm = GameManager::Instance();
  if (!gm || BattlePass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass()).HasPremiumPass()) return;
  // Refreshed before the pop-up opens, so a pass already held has its buy button disabled from the
  // start.
  CheckBtnPack();
  if (engine::GameObject* p = PackPass.Get()) p->SetActive(true);
}

void BattlePassController::BuyGoldPack() {
  engine::Button* b = goldPack.Get();
  // A purchase that does not succeed returns here, leaving the pop-up open and the rows as they
  // were.
  if (!ShopPurchase::Purchase("GoldPass", b ? &b->gameObject() : nullptr)) return;
  CheckBtnPack();
  // Every row is filled again because its state can depend on the pass just bought.
  SetupList();
  RefreshLevel();
  if (engine::GameObject* p = PackPass.Get()) p->SetActive(false);
}

void BattlePassController::BuyPremiumPack() {
  engine::Button* b = premiumPack.Get();
  if (!ShopPurchase::Purchase("PremiumPass", b ? &b->gameObject() : nullptr)) return;
  CheckBtnPack();
  // The premium pass raises the row count from 30 to 40, so this call also clones rows 30 to 39
  // and places them above the others. The scroll position is not set again here.
  SetupList();
  RefreshLevel();
  if (engine::GameObject* p = PackPass.Get()) p->SetActive(false);
}

}  // namespace idlefort
