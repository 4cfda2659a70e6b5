/*
 * Runs a shop card from its def. Start fills the labels, BtnBuy sends the purchase to
 * ShopPurchase, and CheckItemShop hides a one-time card that the profile already lists. A card
 * priced at zero or less also runs a timer: Update calls Refresh, which shows a countdown to
 * _timer and then turns the card claimable. A successful claim clears the flags and reads the next
 * refill time from the profile, which starts the cycle again.
 */
#include "lobby/ItemShop.h"

#include <chrono>
#include <string>

#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/SetupNoti.h"
#include "lobby/ShopPurchase.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
struct NoAdsEvent {
  StaticEvent bought;
};
void SetAmount(const engine::Ref<engine::Text>& ref, int amount) {
  if (engine::Text* t = ref.Get()) t->text = "x" + std::to_string(amount);
}
}  // namespace

StaticEvent& ItemShop::EV_BuyNoAds() { return engine::Runtime::Get().Service<NoAdsEvent>().bought; }

void ItemShop::OnCloned(const engine::CloneMap& map) {
  goldText = map.Map(goldText);
  crystalText = map.Map(crystalText);
  chestText = map.Map(chestText);
  speedTimeText = map.Map(speedTimeText);
  priceText = map.Map(priceText);
  titleItem = map.Map(titleItem);
  shine = map.Map(shine);
  for (auto& n : listNoti) n = map.Map(n);
  btnClaim = map.Map(btnClaim);
}

void ItemShop::Start() {
  isFree = def.price <= 0;
  if (isFree) {
    isSetTimeDone = isClaimFree = false;
    if (GameManager* gm = GameManager::Instance()) _timer = gm->Profile().GetTimeFreeCrystal();
    ShowReady(false);
  } else if (engine::Text* t = priceText.Get()) {
    t->text = ShopPurchase::PriceText(def.id);
  }
  if (!def.isAds) {
    SetAmount(goldText, def.gold);
    SetAmount(crystalText, def.crystal);
    SetAmount(chestText, def.chest);
    SetAmount(speedTimeText, def.speedTime);
  }
  CheckItemShop();
  Refresh(WallClock::Now());
}

void ItemShop::Update() {
  if (isFree) Refresh(WallClock::Now());
}

void ItemShop::ShowReady(bool ready) {
  if (engine::GameObject* s = shine.Get()) s->SetActive(ready);
  if (engine::Button* b = btnClaim.Get()) b->interactable = ready;
  for (auto& n : listNoti)
    if (engine::GameObject* o = n.Get()) o->SetActive(ready);
}

void ItemShop::Refresh(int64_t now) {
  if (!isFree) return;
  engine::Text* label = priceText.Get();
  if (!ShopTimers::FreeBundleReady(_timer, now)) {
    if (label) label->text = KSHelper::UpdateTime(std::chrono::seconds(_timer - now));
    return;
  }
  // The countdown text is rewritten on each waiting call, but the switch to claimable happens once
  // per cycle. Without this flag each later Update would repeat the Noti call.
  if (isSetTimeDone) return;
  isSetTimeDone = isClaimFree = true;
  ShowReady(true);
  if (UILobby* lobby = UILobby::Instance())
    if (SetupNoti* noti = lobby->_setupNoti.Get()) noti->Noti();
  if (label) label->text = KSHelper::GetTranslation("Claim");
}

void ItemShop::BtnBuy() {
  // A free card accepts a press only after Refresh has set isClaimFree; a paid card goes straight
  // to the purchase.
  if (isFree && !isClaimFree) return;
  if (!ShopPurchase::Purchase(def.id, &gameObject())) return;
  if (isFree) {
    isSetTimeDone = isClaimFree = false;
    ShowReady(false);
    // Read back after the purchase, so that Refresh works with the profile's new refill time and
    // replaces the claim label at once instead of on the next Update.
    if (GameManager* gm = GameManager::Instance()) _timer = gm->Profile().GetTimeFreeCrystal();
    Refresh(WallClock::Now());
  }
  if (def.isAds || def.isBuyOne) CheckItemShop();
}

void ItemShop::CheckItemShop() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !def.isBuyOne || !gm->Profile().GetShop(def.id)) return;
  if (def.isAds)
    if (engine::GameObject* t = titleItem.Get()) t->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace idlefort
