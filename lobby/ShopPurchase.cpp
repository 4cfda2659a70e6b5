/*
 * Grants what a product id stands for and shows it in the lobby. Purchase looks among the shop
 * cards, then the fixed packs, then the passes and ticket packs; an id found nowhere grants
 * nothing. Each branch pays before it shows anything, and without a lobby the payment still
 * happens. The sound, the redrawn balances and EV_Purchased follow only a successful grant.
 * PriceText looks up the same ids in the same order.
 */
#include "lobby/ShopPurchase.h"

#include <cstdio>

#include "core/Const.h"
#include "data/BattlePass.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "data/ShopTables.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefStore.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/ItemShop.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"
#include "services/SDKKSManager.h"

namespace idlefort {

namespace {

struct PurchaseEvent {
  StaticEvent purchased;
};

// Two decimals in any case: 4.9 becomes "$4.90". snprintf cuts a text that is too long for the
// buffer instead of writing past it.
std::string Dollars(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f", price);
  return text;
}

// The result points into kShopCards itself, so the caller must not free it; null means that the id
// is no card.
const ShopCardDef* Card(std::string_view id) {
  for (const ShopCardDef& c : kShopCards)
    if (c.id == id) return &c;
  return nullptr;
}

// The reverse of the id that ShopController::ClaimItemPackNew builds: "NewPack2" gives 2 if there
// is such a pack. Whole strings are compared, so "NewPack02" gives -1.
int FixedPackIndex(std::string_view id) {
  for (int i = 0; i < static_cast<int>(kFixedPacks.size()); ++i)
    if (id == "NewPack" + std::to_string(i)) return i;
  return -1;
}

// Shows a paid amount: icons fly for gold, poison and crystals, a notice for the rest.
void ShowPaid(UILobby* lobby, TypeItem type, int amount, engine::GameObject* origin) {
  if (!lobby || amount <= 0) return;
  switch (type) {
    case TypeItem::COIN:
    case TypeItem::POISON:
    case TypeItem::CRYSTAL:
      // Without an origin there is nowhere for the icons to start, so nothing is shown; the amount
      // is paid all the same.
      if (origin) lobby->GetAnimFly(type, amount, *origin);
      break;
    case TypeItem::CHEST: lobby->SetAnimationText("Shop_TextChest", amount); break;
    case TypeItem::STONE: lobby->GetText("StoneGame", amount); break;
    case TypeItem::TICKET: lobby->GetText("ticketNoti", amount); break;
    default: break;
  }
}

bool GrantCard(GameManager& gm, const ShopCardDef& card, UILobby* lobby, engine::GameObject* origin) {
  GameProfile& profile = gm.Profile();
  const int64_t now = WallClock::Now();
  // A card without a price is the free bundle and is limited by its waiting time. Both refusals
  // come before the first write, so a refused card changes nothing.
  const bool free = card.price <= 0;
  if (free && !ShopTimers::FreeBundleReady(profile.GetTimeFreeCrystal(), now)) return false;
  if (card.isBuyOne && profile.GetShop(card.id)) return false;
  gm.Store().Together([&] {
    // Recorded for each card, but only an isBuyOne card is refused for it later.
    profile.SetShop(card.id);
    if (free) profile.SetTimeFreeCrystal(now + ShopTimers::kFreeBundleSeconds);
    // Leaves the lambda only: the card is recorded, its other amounts are not paid, and the no-ads
    // steps follow after the transaction.
    if (card.isAds) return;
    if (card.crystal > 0) profile.AddCrystal(card.crystal);
    // SetXGold adds, so a card's steps come on top of those the player has.
    if (card.gold > 0) profile.SetXGold(card.gold);
    if (card.chest > 0) profile.AddChest(card.chest);
    if (card.speedTime > 0) profile.AddSlItemSpeedTimer(card.speedTime);
  });
  if (card.isAds) {
    if (SDKKSManager* sdk = SDKKSManager::Instance()) {
      sdk->SetNoAds(true);
      sdk->SetNoAdsVip(true);
    }
    // Raised even without an SDK manager, since the card is already recorded in the profile.
    ItemShop::EV_BuyNoAds().Invoke();
    return true;
  }
  if (!lobby) return true;
  if (card.crystal > 0 && origin) lobby->GetAnimFly(TypeItem::CRYSTAL, card.crystal, *origin);
  if (card.gold > 0) {
    lobby->SetAnimationText("Shop_Textgold", card.gold);
    lobby->SetupXGold();
  }
  if (card.chest > 0) lobby->SetAnimationText("Shop_TextChest", card.chest);
  if (card.speedTime > 0) lobby->SetAnimationText("Shop_TextSpeedTime", card.speedTime);
  return true;
}

}  // namespace

StaticEvent& ShopPurchase::EV_Purchased() { return engine::Runtime::Get().Service<PurchaseEvent>().purchased; }

// An empty text stands for a free card as well as for an unknown id.
std::string ShopPurchase::PriceText(std::string_view id) {
  if (const ShopCardDef* c = Card(id)) return c->price > 0 ? Dollars(c->price) : "";
  if (const int i = FixedPackIndex(id); i >= 0) return Dollars(kFixedPacks[static_cast<size_t>(i)].price);
  if (id == "GoldPass") return Dollars(kGoldPassPrice);
  if (id == "PremiumPass") return Dollars(kPremiumPassPrice);
  if (id == "TicketPack") return Dollars(kTicketPackPrice);
  if (id == "TicketVipPack") return Dollars(kTicketVipPackPrice);
  return "";
}

bool ShopPurchase::Purchase(std::string_view id, engine::GameObject* origin) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return false;
  UILobby* lobby = UILobby::Instance();
  GameProfile& profile = gm->Profile();
  bool granted = false;
  if (const ShopCardDef* card = Card(id)) {
    granted = GrantCard(*gm, *card, lobby, origin);
  } else if (const int i = FixedPackIndex(id); i >= 0) {
    const FixedPackDef& pack = kFixedPacks[static_cast<size_t>(i)];
    // Any type other than TICKET is booked as stones, so a new kind of fixed pack needs its own
    // case here.
    profile.AddIntToName(pack.type == TypeItem::TICKET ? Const::TICKET_ADS : Const::STONE, pack.amount);
    ShowPaid(lobby, pack.type, pack.amount, origin);
    granted = true;
  } else if (id == "GoldPass" || id == "PremiumPass") {
    BattlePass pass(gm->Store(), profile, gm->Data().DataBattlePass());
    granted = id == "GoldPass" ? pass.GrantGoldPass() : pass.GrantPremiumPass();
    if (granted && lobby) {
      // Only displays: the amounts are the pass's own constants, and ShowPaid changes no balance.
      ShowPaid(lobby, TypeItem::CRYSTAL, id == "GoldPass" ? BattlePass::kGoldPassCrystals : BattlePass::kPremiumPassCrystals,
               origin);
      if (id == "PremiumPass") ShowPaid(lobby, TypeItem::POISON, BattlePass::kPremiumPassPoison, origin);
    }
  } else if (id == "TicketPack" || id == "TicketVipPack") {
    granted = gm->TicketPacks().Grant(id == "TicketVipPack", WallClock::Now());
  }
  if (!granted) return false;
  if (lobby) {
    gm->Sound().PlayFXSound(ESound::GETCOIN);
    lobby->GetAsset(true);
  }
  // Comes last, so listeners that read the profile find the new balances; it is raised without a
  // lobby too.
  EV_Purchased().Invoke();
  return true;
}

}  // namespace idlefort
