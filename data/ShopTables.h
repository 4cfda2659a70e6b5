#pragma once
// The shop's designer values: its cards, the fixed packs, the passes and ticket packs it sells, the
// daily shop's rows, and the timers of the free bundle and the gold-multiplier trial. Prices are what
// the card shows (US dollars); no store is asked, an offer is granted when pressed (see ShopPurchase).
#include <array>
#include <cstdint>
#include <string_view>

#include "data/DailyShop.h"

namespace idlefort {

// One shop card (ItemShop). price above 0: a pack; 0 or less: the free crystal bundle.
struct ShopCardDef {
  std::string_view id;  // "BuyShop" + id marks it granted
  double price = 0;
  int gold = 0;     // gold-multiplier steps ("XGlod")
  int crystal = 0;
  int chest = 0;
  int speedTime = 0;  // speed-up items ("SlItemSpeedTimer")
  int numberCry = 10;  // crystal icons flown
  bool isAds = false;     // the no-ads card
  bool isBuyOne = false;  // one-time card
  std::string_view titleKey;
};

inline constexpr std::array<ShopCardDef, 9> kShopCards{{
    {"FreeCrystal", 0, 0, 20, 0, 0, 5, false, false, "Shop_FreeBundle"},
    {"StarterPack", 1.99, 1, 300, 5, 3, 10, false, true, "Shop_StarterPack"},
    {"NoAds", 2.99, 0, 0, 0, 0, 0, true, true, "Shop_NoAds"},
    {"Crystal1", 0.99, 0, 100, 0, 0, 8, false, false, "Shop_Crystal1"},
    {"Crystal2", 4.99, 0, 550, 0, 0, 12, false, false, "Shop_Crystal2"},
    {"Crystal3", 9.99, 0, 1200, 0, 0, 15, false, false, "Shop_Crystal3"},
    {"Chest1", 1.99, 0, 0, 10, 0, 0, false, false, "Shop_Chest1"},
    {"SpeedTime1", 0.99, 0, 0, 0, 5, 0, false, false, "Shop_SpeedTime1"},
    {"SpeedTime2", 2.99, 0, 0, 0, 20, 0, false, false, "Shop_SpeedTime2"},
}};
// The first speed-up card, where TargetSpeedTime scrolls the shop.
inline constexpr std::string_view kSpeedTimeCard = "SpeedTime1";

// The fixed packs (BuyNewPack(index)): 0 ad tickets, 1-3 stones.
struct FixedPackDef {
  TypeItem type;
  int amount;
  double price;
};
inline constexpr std::array<FixedPackDef, 4> kFixedPacks{{
    {TypeItem::TICKET, 450, 4.99}, {TypeItem::STONE, 50, 0.99}, {TypeItem::STONE, 450, 4.99}, {TypeItem::STONE, 1000, 9.99}}};

// The passes and the monthly ticket packs.
inline constexpr double kGoldPassPrice = 4.99, kPremiumPassPrice = 9.99;
inline constexpr double kTicketPackPrice = 4.99, kTicketVipPackPrice = 9.99;

// Shop timers (Unix seconds).
struct ShopTimers {
  static constexpr int64_t kFreeBundleSeconds = 4 * 3600;  // the free bundle refills after this
  static constexpr int64_t kTrialSeconds = 4 * 3600;       // the gold-multiplier trial lasts this
  static constexpr int kTrialXGold = 2;                    // steps the trial adds
  static constexpr std::string_view kTrialId = "ShopDemoPack";
  // The free bundle can be taken once its refill time has passed.
  static bool FreeBundleReady(int64_t refillAt, int64_t now) { return refillAt - now <= 0; }
  // The multiplier left when the trial ends with `xGold` held: below 3 (the trial's own steps only, or
  // less) nothing is left, else the trial's steps are taken off.
  static int XGoldAfterTrial(int xGold) { return xGold < kTrialXGold + 1 ? 0 : xGold - kTrialXGold; }
};

// The daily shop's rows.
const ShopDailyTable& DailyShopRows();

}  // namespace idlefort
